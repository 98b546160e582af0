/*
 * Runs the profile's life against real files: turning the game state into XML, wrapping it in
 * Base64, keeping a primary and a backup, and loading whichever of the two should play. The
 * fixture's Save stamps and writes a numbered state, SavedMark reads the number back through a
 * repository, Load goes through the loading controller, and MarkOf looks into one file by itself.
 * Tests change the shared game state between saves, damage or link the files, and call Restart for
 * a new launch on the same folder. Logged errors are taken and checked along with the files.
 */
#include "engine/core/enum.h"
#include "engine/core/files.h"
#include "engine/platform/time.h"
#include "shell/loop/loop_compositions.h"
#include "state/localization/text_dictionary.h"
#include "state/profile/base64.h"
#include "state/profile/profile_controller.h"
#include "state/profile/profile_loading.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"
#include "state/profile/saved_element.h"
#include "state/profile/second_game_message.h"
#include "state/profile/time_texts.h"
#include "state_test.h"
#include "support/fixtures.h"
#include "support/immutable_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <sstream>
#include <thread>

namespace quayvale::state {

namespace {

// The result is plain XML and not Base64. Tests put it in the profile's place as it is, and the
// loader takes both forms.
std::string Profile(std::string_view members) {
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?><GameState>{}</GameState>)", members);
}

/// Text of the Basic Multilingual Plane, as UTF-16 in either byte order.
std::string Utf16(std::string_view utf8, bool isBigEndian) {
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // A lead byte below 0x80 stands alone, one below 0xE0 opens two bytes and the rest are
        // taken to open three. Sequences of four bytes would be misread, which is why the text has
        // to stay within that plane.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three. For
        // ü, C3 BC, the lead gives 3, and 3 << 6 | 0x3C is 0xFC, written as 00 FC or,
        // little-endian, FC 00.
        unsigned unit = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            unit = unit << 6 | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        }
        const std::array pair{static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        bytes += isBigEndian ? std::string{pair[0], pair[1]} : std::string{pair[1], pair[0]};
        at += length;
    }
    return bytes;
}

/// Every character that XML 1.0 cannot hold, as a file may hold it all the same: bytes that are no UTF-8, and
/// references, which readers take. Only the reference to 0 is left out, for a text ends there.
std::string Unholdable() {
    std::string text = "\xC0\xAF\xED\xA0\x80\xFF";
    // The carriage return, 13, is among the references, because saves drop it as well.
    for (int code = 1; code < 0x20; ++code) {
        if (code != '\t' && code != '\n') {
            text += fmt::format("&#{};", code);
        }
    }
    return text + "&#xD800;&#xDFFF;&#xFFFE;&#xFFFF;";
}

/// Every text and code that the profile keeps, as the game holds it.
std::vector<std::string> TextsOf(const GameState& state) {
    std::vector<std::string> texts;
    const auto addDriver = [&](const DriverState& driver) {
        // A key that is not set becomes "(none)", so that it is told apart from one that is set
        // but empty.
        for (const std::optional<std::string>* key :
             {&driver.DriverNameKey, &driver.DriverSurnameKey, &driver.DriverAvatarID}) {
            texts.push_back(key->value_or("(none)"));
        }
    };
    for (const PlayfieldState& playfield : state.PlayfieldStates) {
        for (const std::shared_ptr<SegmentPersistentState>& segment : playfield.SegmentStates) {
            texts.push_back(ClassNameOf(*segment));
            // The three casts are tried one after the other and not as alternatives: a segment
            // that passes several of them adds its texts for each.
            if (const auto* lanes = dynamic_cast<const VehicleSegmentPersistentState*>(segment.get())) {
                // The stored kind and not ConfigurationId(), which answers with the default for an
                // empty one and would hide that the kind was empty.
                texts.push_back(lanes->DroneState.Identity.StoredConfigurationId());
            }
            if (const auto* inbound = dynamic_cast<const InboundSegmentPersistentState*>(segment.get())) {
                for (const TruckVehicleState& truck : inbound->TruckVehicleStateCollection.States) {
                    addDriver(truck.DriverState);
                }
            }
            if (const auto* station = dynamic_cast<const TrainsSegmentPersistentState*>(segment.get())) {
                for (const TrainVehicleState& train : station->TrainVehicleStateCollection.States) {
                    addDriver(train.DriverState);
                }
            }
        }
    }
    for (const CurrencyLedger* ledger : {&state.CurrencyState.State, &state.IdleGainsState.State}) {
        for (const Currency& amount : ledger->Entries()) {
            texts.push_back(amount.Code);
        }
    }
    for (const DroneIdentity& drone : state.DroneInventoryState.DroneIdsInStock) {
        texts.push_back(drone.StoredConfigurationId());
    }
    for (const std::shared_ptr<ObjectiveState>& objective : state.ObjectiveSystemState.ObjectiveStates) {
        texts.push_back(objective->ObjectiveId.value_or("(none)"));
    }
    std::ranges::copy(state.ObjectiveSystemState.CompletedObjectiveIds, std::back_inserter(texts));
    return texts;
}

/// While it lasts, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The signal is already ignored when this body runs, through the member initialiser below.
    // Without that, the first write past the limit would raise SIGXFSZ and end the process;
    // ignored, the write fails with EFBIG instead. The limit holds for the whole process, so saves
    // on worker threads meet it too.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // The soft limit alone is lowered. Keeping the hard one is what lets a process without
        // privileges raise the limit again.
        const rlimit tiny{16, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        // First the limit and then the handler, so that no write meets the small limit with the
        // signal back in force.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _usualHandler);
    }

private:
    void (*_usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _usual{};
};

// Plays the game's part for the profile: one serializer, one data folder and a game state that
// tests change and save. The serializer is a member and the binder is given its address, so
// Restart binds the same one anew.
class ProfileTest : public StateTest {
protected:
    ProfileTest() {
        // A file with no location is not played when it is read, so one empty playfield is put in
        // before a test saves.
        game.PlayfieldStates.emplace_back();
        Start();
    }

    void Start() {
        context->Binder().Bind<IProfileSerializer>().ToValue(&serializer);
        Compose<shell::AsyncComposition, PlayerProfileComposition>();
        context->Start();
    }

    // Each call creates a repository of its own. Faults that are to be logged once a start are
    // still logged once across several Save calls, so that memory cannot lie in the instance.
    std::shared_ptr<IProfileRepository> Repository() { return context->Binder().CreateInstance<IProfileRepository>(); }

    /// Quits, and starts again on the same files.
    void Restart() {
        // The running game is quit first. Where a test has bound its state with BindGame, the save
        // at quitting is written here, ahead of the new context.
        Relaunch();
        NewContext();
        Start();
    }

    /// Saves are told apart by their location index, and are a second apart, as the game stamps them. The clock is
    /// never behind a save.
    Promise Save(int mark) {
        game.LastVisitedLocationIndex = mark;
        // The stamp is the mark in seconds past the present clock, which the next line then moves
        // up: Save(1) and Save(2) move it by 1 and then by 2 seconds.
        game.MetaInformationState.ModificationTimestamp = host.utcNow + mark * TicksPerSecond;
        host.utcNow = std::max(host.utcNow, game.MetaInformationState.ModificationTimestamp);
        // Written in the foreground, so the promise is settled when it is returned and tests may
        // look at the files at once.
        return Repository()->Write(game, false);
    }

    /// What a save that was turned down was turned down with.
    static std::error_code ErrorOf(const Promise& save) {
        // Stays empty when the save succeeded, since the callback then does not run. A failure
        // that is no system_error becomes invalid_argument, which no test here expects, so it
        // shows up as a mismatch.
        std::error_code code;
        save.Catch([&](const std::exception& error) {
            const auto* failure = dynamic_cast<const std::system_error*>(&error);
            code = failure ? failure->code() : std::make_error_code(std::errc::invalid_argument);
        });
        return code;
    }

    std::optional<int> SavedMark() {
        const auto state = Repository()->Read();
        return state ? std::optional(state->LastVisitedLocationIndex) : std::nullopt;
    }

    // Returns what the callback got during the call. Unlike SavedMark this passes the controller,
    // which gives a new player's state where no file can be played.
    std::shared_ptr<GameState> Load() {
        std::shared_ptr<GameState> loaded;
        Get<IStateLoadingController>().LoadState({this, [&](const auto& state) { loaded = state; }});
        return loaded;
    }

    /// The frames, among the next ones, in which a save began.
    std::vector<int> SavesDuring(int frames) {
        std::vector<int> saves;
        for (; frames > 0; --frames) {
            const int frame = Time::FrameCount();
            RunFrames();
            // A save stamps the state with the moment of the clock. The clock has to move on with
            // each frame, or the same save would be counted again in the next one.
            if (game.MetaInformationState.ModificationTimestamp == host.utcNow) {
                saves.push_back(frame);
            }
        }
        return saves;
    }

    /// The names of the files in the profile's folder.
    std::vector<std::string> ProfileFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(primary.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    /// The warnings logged since the last call.
    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> warnings;
        // Empties the whole log, so entries of other levels are dropped along with the warnings
        // that are returned.
        for (const LogEntry& entry : std::exchange(logged, {})) {
            if (entry.level == LogLevel::Warning) {
                warnings.push_back(entry.message);
            }
        }
        return warnings;
    }

    // Reads the one file given, past the choice that SavedMark makes. A missing file throws here,
    // so a test that cannot be sure of the file checks for it first. A text in which no XML is
    // found gives none.
    std::optional<int> MarkOf(const std::filesystem::path& file) const {
        const std::optional<std::string> xml = ProfileXmlOf(serializer, ReadFile(file).value());
        return xml ? std::optional(serializer.Deserialize(*xml)->LastVisitedLocationIndex) : std::nullopt;
    }

    ProfileSerializerXml serializer;
    std::filesystem::path primary = dataFolder.Path() / "Profile/PlayerProfile.qvx";
    std::filesystem::path backup = dataFolder.Path() / "Profile/PlayerProfile.qvx.backup";
};

TEST(Base64, IsTheStandardOneAndRejectsAnythingElse) {
    // The last three bytes, FB FF FF, split into the values 62, 63, 63 and 63, which gives +///.
    // So the standard alphabet is meant and not the one with - and _ in their place.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF\xFF", "Zm9v+///"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    EXPECT_EQ(DecodeBase64(" Zm\r\n8= "), "fo");
    // In turn: padding one short, a single character that holds no whole byte, text after the
    // padding, a character outside the alphabet, the other alphabet's hyphen, and padding with
    // nothing before it.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9!", "Zm9v----", "===="}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

TEST(TimeTexts, ReadBackExactlyAndRejectWords) {
    // 45 tenths of a second make the 4.5 at the end. The fraction has seven digits because a tick
    // is a ten-millionth of a second, and it is left out when it is zero.
    const Ticks span = TicksPerDay + 2 * TicksPerHour + 3 * TicksPerMinute + 45 * TicksPerSecond / 10;
    EXPECT_EQ(FormatTimeSpan(span), "1.02:03:04.5000000");
    EXPECT_EQ(FormatTimeSpan(0), "00:00:00");
    for (const auto& [duration, text] : {std::pair{-span, "-1.02:03:04.5000000"},
                                         {Ticks{1}, "00:00:00.0000001"},
                                         {12 * TicksPerDay + 5 * TicksPerSecond, "12.00:00:05"},
                                         {-TicksPerSecond / 2, "-00:00:00.5000000"}}) {
        EXPECT_EQ(FormatTimeSpan(duration), text);
    }
    for (const Ticks duration : {span, -span, Ticks{1}, LargestAmount}) {
        EXPECT_EQ(ParseTimeSpan(FormatTimeSpan(duration)), duration);
    }
    // Two parts are hours and minutes, so 2:03 is 123 minutes. An hour of 24 does not roll over
    // into a day, and days are not accepted with a colon after them.
    EXPECT_EQ(ParseTimeSpan("2:03"), 123 * TicksPerMinute);
    for (const char* text : {"soon", "", "24:00", "1:2:3:4", "99999999999999999999"}) {
        EXPECT_EQ(ParseTimeSpan(text), std::nullopt) << text;
    }

    const std::optional<Ticks> moment = CalendarTime{2026, 3, 4, 5, 6, 7}.ToTicks();
    EXPECT_EQ(FormatTimestamp(*moment), "03/04/2026 05:06:07 +00:00");
    EXPECT_EQ(ParseTimestamp("03/04/2026 07:36:07 +02:30"), moment);
    EXPECT_EQ(ParseTimestamp("02/30/2026 05:06:07 +00:00"), std::nullopt);
    // As devices write it in their own cultures.
    for (const char* text : {"04.03.2026 05:06:07 +00:00", "4.3.2026 5:06:07 +00:00", "04-03-2026 05:06:07 +00:00",
                             "2026-03-04 05:06:07 +00:00", "3/4/2026 5:06:07 AM +00:00", "3/4/2026 6:06:07 AM +01:00",
                             "3/3/2026 11:06:07 PM -06:00"}) {
        // With slashes the month stands first; with dots or hyphens the day does, unless a year of
        // four digits leads. The last one crosses midnight: 23:06:07 on the 3rd, six hours behind,
        // is 05:06:07 on the 4th.
        EXPECT_EQ(ParseTimestamp(text), moment) << text;
    }
    const CalendarTime noon{2026, 1, 31, 12, 0, 4};
    const CalendarTime midnight{2026, 1, 31, 0, 0, 4};
    // 31 can be no month, so this text with slashes is read with the day first. On the clock of
    // twelve hours 12 PM is noon and 12 AM is hour 0.
    EXPECT_EQ(ParseTimestamp("31/01/2026 12:00:04 +00:00"), noon.ToTicks());
    EXPECT_EQ(ParseTimestamp("1/31/2026 12:00:04 PM +00:00"), noon.ToTicks());
    EXPECT_EQ(ParseTimestamp("1/31/2026 12:00:04 AM +00:00"), midnight.ToTicks());
    // In turn: no month 13 in either order, two kinds of separator, hour 13 beside PM, a year of
    // five digits, and no offset.
    for (const char* text : {"31.13.2026 05:06:07 +00:00", "04.03/2026 05:06:07 +00:00", "3/4/2026 13:06:07 PM +00:00",
                             "20260.3.4 05:06:07 +00:00", "04.03.2026 05:06:07"}) {
        EXPECT_EQ(ParseTimestamp(text), std::nullopt) << text;
    }
}

TEST_F(ProfileTest, EveryMemberOfAStoredProfileIsReadAndWrittenBackAsItWas) {
    const std::string stored = ReadFile(options.assetsFolder / "../tests/state/data/profile.xml").value();
    options.mode = RunMode::Editor;
    Relaunch();
    const auto state = serializer.Deserialize(stored);
    // Compared before a drone is asked for its kind, because asking fills in an empty kind with
    // the default and the text would no longer match.
    EXPECT_EQ(serializer.Serialize(*state), stored);

    EXPECT_EQ(state->PlayfieldStates.at(0).SegmentStates.at(1)->Type(), SegmentType::Harbor);
    EXPECT_THAT(state->CurrencyState.State.Entries(), ElementsAre(Currency("SC", LargestAmount), Currency("", 100)));
    EXPECT_EQ(state->ObjectiveSystemState.CompletedObjectiveIds.at(0), "Fish & <Chips> ü");
    // An empty kind is written back empty until it is asked for. Then it is the default one, and saved so.
    EXPECT_EQ(state->DroneInventoryState.DroneIdsInStock.at(1), DroneIdentity("DefaultDrone", 46));
    EXPECT_EQ(state->DroneInventoryState.DroneIdsInStock.at(1).ConfigurationId(), "DefaultDrone");
    const auto saved = serializer.Deserialize(serializer.Serialize(*state));
    EXPECT_EQ(saved->DroneInventoryState.DroneIdsInStock.at(1).StoredConfigurationId(), "DefaultDrone");
}

TEST_F(ProfileTest, TheFileIsBase64OfXmlOnOneLineAndTheSaveBeforeItIsTheBackup) {
    Save(1);
    const std::optional<std::string> first = ReadFile(primary);
    Save(2);
    EXPECT_EQ(ReadFile(backup), first);
    // The declaration names utf-16, yet the search for plain text in the decoded bytes succeeds:
    // the bytes are not two to a character, and a reader cannot go by the declaration.
    EXPECT_THAT(DecodeBase64(ReadFile(primary).value()).value(),
                AllOf(StartsWith(R"(<?xml version="1.0" encoding="utf-16"?><GameState xmlns:xsi=)"),
                      HasSubstr("<LastVisitedLocationIndex>2<"), testing::Not(HasSubstr("\n"))));
}

TEST_F(ProfileTest, AProfileThatBeginsWithAByteOrderMarkLoadsWithEveryBalance) {
    const std::string fixture = test::LateGameProfile();
    const std::string xml = DecodeBase64(fixture).value();
    const std::vector<Currency> balances = serializer.Deserialize(xml)->CurrencyState.State.Entries();
    // Guards the comparison below, which two empty lists would pass as well.
    ASSERT_EQ(balances.size(), 6u);

    const std::pair<const char*, std::string> encodings[]{
        {"UTF-8", "\xEF\xBB\xBF" + xml},
        {"UTF-16, little-endian", "\xFF\xFE" + Utf16(xml, false)},
        {"UTF-16, big-endian", "\xFE\xFF" + Utf16(xml, true)},
    };
    for (const auto& [encoding, bytes] : encodings) {
        // The mark sits inside the Base64 in one round and at the very start of the file in the
        // other, so it has to be recognised at both stages.
        for (const bool isBase64 : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", encoding, isBase64 ? "Base64" : "plain"));
            ReplaceFile(primary, isBase64 ? EncodeBase64(bytes) : bytes);
            EXPECT_EQ(Load()->CurrencyState.State.Entries(), balances);
        }
    }
}

TEST_F(ProfileTest, TextsAreSavedWithoutWhatXmlCannotHoldAndReadBackAsSaved) {
    // On the left what the game holds, on the right what a save keeps. Control characters, U+FFFE
    // and U+FFFF vanish, as does the carriage return, while tab, line feed and 0x7F stay. Bytes
    // that are no UTF-8 become U+FFFD one for one: the surrogate ED A0 80 yields three of them.
    const std::pair<std::string, std::string> texts[]{
        {"Fish\x01 & \x1F<Chips>\x7F", "Fish & <Chips>\x7F"},
        {std::string("a\0b", 3), "ab"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD \xF0\x9F\x9A\xA2 \xE6\xB8\xAF",
         "\xEF\xBF\xBD \xF0\x9F\x9A\xA2 \xE6\xB8\xAF"},
        // Bytes that are no UTF-8: cut short, a lone continuation, too long a form, a surrogate, beyond the last.
        {"\xE6\xB8 \x80 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, saved] : texts) {
        game.ObjectiveSystemState.CompletedObjectiveIds.push_back(text);
    }
    game.ObjectiveSystemState.ObjectiveStates.push_back(std::make_shared<ObjectiveState>(ObjectiveState{"Trucks\x02"}));
    // The literal is split because \x1B2 would be read as one escape.
    game.DroneInventoryState.DroneIdsInStock.emplace_back("Swif\x1B"
                                                          "2",
                                                          4);

    const std::string xml = serializer.Serialize(game);
    // What cannot be held is dropped and not written as a reference, which a strict reader would
    // refuse.
    EXPECT_FALSE(Contains(xml, "&#"));
    EXPECT_FALSE(
        std::ranges::any_of(xml, [](char byte) { return byte >= 0 && byte < ' ' && byte != '\t' && byte != '\n'; }));
    const auto state = serializer.Deserialize(xml);
    std::vector<std::string> expected;
    for (const auto& [text, saved] : texts) {
        expected.push_back(saved);
    }
    EXPECT_EQ(state->ObjectiveSystemState.CompletedObjectiveIds, expected);
    EXPECT_EQ(state->ObjectiveSystemState.ObjectiveStates.at(0)->ObjectiveId, "Trucks");
    EXPECT_EQ(state->DroneInventoryState.DroneIdsInStock.at(0).ConfigurationId(), "Swif2");
    EXPECT_EQ(serializer.Serialize(*state), xml);
}

/// The profile's XML is written without a document model, as the one that reads it would print it.
TEST(SavedXml, IsByteForByteAsTheDocumentModelPrintsIt) {
    std::vector<std::string> texts{"",
                                   " ",
                                   "plain",
                                   "Fish & <Chips> \"Bar's\" > ü",
                                   "tab\tline\nreturn\r end",
                                   std::string("a\0b", 3),
                                   "\xE6\xB8 \x80 \xF0\x9F\x9A\xA2"};
    // Sets each byte but 0 between angle brackets, so escaping and broken UTF-8 are tried
    // together.
    for (int byte = 1; byte < 0x100; ++byte) {
        texts.push_back(fmt::format("<{}>", static_cast<char>(byte)));
    }
    for (const bool isIndented : {false, true}) {
        // The same steps are made on both sides. XmlOutput is given the raw texts, whereas the
        // document gets them through XmlText, so cleaning is part of what is compared. A text with
        // a 0 inside would otherwise end there when passed as a C string.
        XmlOutput output("<?xml?>", isIndented);
        pugi::xml_document document;
        output.Open("Root");
        pugi::xml_node root = document.append_child("Root");
        output.Attribute("xsi:type", "Kind");
        root.append_attribute("xsi:type") = "Kind";
        for (const std::string& text : texts) {
            output.Open("Text");
            output.Attribute("value", text);
            output.Text(text);
            output.Close();
            pugi::xml_node element = root.append_child("Text");
            element.append_attribute("value") = XmlText(text).c_str();
            element.text().set(XmlText(text).c_str());
        }
        output.Open("Empty");
        output.Close();
        root.append_child("Empty");
        output.Open("Nested");
        output.Open("Number");
        output.PlainText("-12");
        output.Close();
        output.Close();
        root.append_child("Nested").append_child("Number").text().set("-12");
        output.Close();

        std::ostringstream printed;
        // Just the root element is printed from the document, so the declaration is put in front,
        // with the line break that goes with indenting.
        printed << "<?xml?>" << (isIndented ? "\n" : "");
        root.print(printed, "  ", isIndented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
        EXPECT_EQ(std::move(output).Take(), printed.str()) << isIndented;
    }
}

TEST_F(ProfileTest, AProfileReadsBackAsTheGameHeldItWhateverItsTextsAndCodesHold) {
    std::string xml = ReadFile(options.assetsFolder / "../tests/state/data/profile.xml").value();
    for (const char* text : {"_code", "Code", "_configurationId", "ConfigurationId", "DriverNameKey",
                             "DriverSurnameKey", "DriverAvatarID", "ObjectiveId", "string"}) {
        // The bad characters go in front of the text that was there, so each such element still
        // holds its old text behind them.
        xml = ReplaceAll(xml, fmt::format("<{}>", text), fmt::format("<{}>{}", text, Unholdable()));
    }
    xml = ReplaceAll(xml, R"(xsi:type=")", R"(xsi:type="&#1;&#xFFFE;)");
    // Codes that are one once what XML cannot hold is left out, as a sheet's code with a control character was.
    xml =
        ReplaceAll(xml, "</CurrenciesList>",
                   "<Currency><Code>HC</Code><Value>7</Value></Currency>"
                   "<Currency><_code>H&#1;C</_code><Code>H&#x1F;C</Code><Value>3</Value></Currency></CurrenciesList>");
    xml = ReplaceAll(xml, "</StateArray>",
                     "<Currency><Code>&#2;S&#xFFFF;C</Code><Value>5</Value></Currency>"
                     "<Currency><Code>SC</Code><Value>6</Value></Currency></StateArray>");
    // A reference to 0 ends the text for the reader, so Chips is lost and Fish is what the game
    // holds.
    xml = ReplaceAll(xml, "</CompletedObjectiveIds>", "<string>Fish&#0;Chips</string></CompletedObjectiveIds>");
    ReplaceFile(primary, xml);

    const auto held = Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CurrenciesList: The code HC is spelt in two ways"),
                                          HasSubstr("StateArray: The code SC is spelt in two ways")));
    // Codes that become the same when cleaned are merged and not dropped: 7 + 3 for HC, 5 + 6 for
    // SC.
    EXPECT_EQ(test::Found(held->CurrencyState.State.Find("HC"), "the gems' balance").Value, 10);
    EXPECT_EQ(test::Found(held->IdleGainsState.State.Find("SC"), "the coins' idle gains").Value, 11);
    EXPECT_EQ(held->ObjectiveSystemState.CompletedObjectiveIds.back(), "Fish");
    const std::vector<std::string> texts = TextsOf(*held);
    for (const std::string& text : texts) {
        // Cleaning has to leave a loaded text as it is, or the next save would change what the
        // game plays with.
        EXPECT_EQ(XmlText(text), text) << "The game holds what it cannot save";
    }

    EXPECT_EQ(Repository()->Write(*held, false).CurState(), PromiseState::Resolved);
    const auto readBack = Load();
    EXPECT_EQ(TextsOf(*readBack), texts);
    EXPECT_EQ(serializer.Serialize(*readBack), serializer.Serialize(*held));
    EXPECT_THAT(ProfileFolder(), ElementsAre("PlayerProfile.qvx", "PlayerProfile.qvx.backup"));
}

TEST_F(ProfileTest, AHandWrittenProfileLoadsWithDefaultsForWhatItLeavesOut) {
    ReplaceFile(primary, Profile(R"(
        <GDPRState>none</GDPRState> <Unknown><Deep/></Unknown>
        <PlayfieldStates><PlayfieldState><SegmentStates>
          <SegmentPersistentState xsi:type="TeaserSegmentPersistentState"><IsUnlocked>false</IsUnlocked></SegmentPersistentState>
        </SegmentStates></PlayfieldState></PlayfieldStates>
        <IdleGainsState><StateArray>
          <Currency><Code>sc</Code><Value> 500 </Value></Currency><Currency><Code>SC</Code><Value>700</Value></Currency>
        </StateArray></IdleGainsState>
        <MetaInformationState>
          <ModificationTime>01/01/2019 00:00:00 +00:00</ModificationTime><CreationTime>01/01/2018 00:00:00 +00:00</CreationTime>
        </MetaInformationState>
        <DroneInventoryState><DroneIdsInStock><DroneIdentity><Id>3</Id><ConfigurationId/></DroneIdentity></DroneIdsInStock></DroneInventoryState>)"));
    const auto state = Load();
    EXPECT_TRUE(state->PlayfieldStates.at(0).SegmentStates.at(0)->IsUnlocked());
    // The first of the two entries wins and the second is left out with an error; 500 and 700 are
    // not added up.
    EXPECT_THAT(state->IdleGainsState.AccumulatedGains(), ElementsAre(Currency("SC", 500)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("code SC that already exists")));
    EXPECT_EQ(state->IdleGainsState.IdleStartTimestamp, host.utcNow);
    // The creation time is taken from the file, while the modification time becomes the moment of
    // loading.
    EXPECT_EQ(state->MetaInformationState.ModificationTimestamp, host.utcNow);
    EXPECT_EQ(state->MetaInformationState.CreationTimestamp, CalendarTime{2018}.ToTicks());
    EXPECT_THAT(state->DroneInventoryState.DroneIdsInStock, ElementsAre(DroneIdentity("DefaultDrone", 3)));
}

TEST_F(ProfileTest, WithNoProfileOrNoLocationsThePlayerIsNew) {
    // No file, and an empty one, are no loss; a file without locations may be a later version's, and is reported.
    const std::pair<std::optional<std::string>, bool> files[]{
        {std::nullopt, false},
        {Profile("<GDPRState>Accepted</GDPRState>"), true},
        {Profile("<PlayfieldStates/>"), true},
        {"", false},
    };
    // The case without a file has to be the first: the loop writes files and removes none.
    for (const auto& [file, isReported] : files) {
        SCOPED_TRACE(file.value_or("no file"));
        if (file) {
            ReplaceFile(primary, *file);
        }
        const auto state = Load();
        if (isReported) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("holds no location")));
        } else {
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
        const auto& yard =
            dynamic_cast<TrucksSegmentPersistentState&>(*state->PlayfieldStates.at(0).SegmentStates.at(0));
        EXPECT_FALSE(yard.IsUnlocked());
        EXPECT_THAT(yard.VehicleSlotStateCollection.States,
                    ElementsAre(testing::Field(&VehicleSlotState::IsUnlocked, true)));
        EXPECT_TRUE(state->UserSettingsState.MusicEnabled);
        EXPECT_EQ(state->GDPRState, GDPRState::None);
        EXPECT_EQ(state->IdleGainsState.IdleStartTimestamp, host.utcNow);
    }
}

TEST_F(ProfileTest, ADamagedProfileFallsBackOnTheBackupWhichTheNextSaveLeavesAlone) {
    Save(1);
    Save(2);
    const std::string sound = ReadFile(primary).value();
    // Each content comes with the number of errors that reading it logs. An empty file, and one
    // whose Base64 holds no profile, log none. The others fail on decoding, a cut text, a number
    // beyond 32 bits, an unknown name, a currency without a code and a code that occurs twice.
    const std::pair<std::string, std::size_t> damages[]{
        {"", 0},
        {EncodeBase64("a shopping list"), 0},
        {"not Base64!", 1},
        {sound.substr(0, 400), 1},
        {Profile("<LastVisitedLocationIndex>3000000000</LastVisitedLocationIndex>"), 1},
        {Profile("<GDPRState>Maybe</GDPRState>"), 1},
        {Profile("<CurrencyState><CurrenciesList><Currency/></CurrenciesList></CurrencyState>"), 1},
        {Profile("<CurrencyState><CurrenciesList><Currency><Code>HC</Code></Currency><Currency><Code>HC</Code>"
                 "</Currency></CurrenciesList></CurrencyState>"),
         1},
    };
    for (const auto& [content, errors] : damages) {
        ReplaceFile(primary, content);
        EXPECT_EQ(SavedMark(), 1) << content;
        EXPECT_EQ(TakeErrors().size(), errors) << content;
    }

    // The save must not push the damaged primary into the backup's place, where it would replace
    // the last sound file. It is set aside instead, and removing the primary below shows that the
    // backup is still save 1.
    Save(3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("kept, and will not be deleted, as " + primary.string() + ".unreadable")));
    EXPECT_EQ(ReadFile(primary.string() + ".unreadable"), damages[std::size(damages) - 1].first);
    EXPECT_EQ(SavedMark(), 3);
    std::filesystem::remove(primary);
    EXPECT_EQ(SavedMark(), 1);
}

TEST_F(ProfileTest, FilesThatCannotBeReadAreKeptOnceAndNeverDeleted) {
    const std::string primaryKept = primary.string() + ".unreadable";
    const std::string backupKept = backup.string() + ".unreadable";
    const std::string damaged[]{"not Base64!", EncodeBase64("a shopping list")};
    ReplaceFile(primary, damaged[0]);
    ReplaceFile(backup, damaged[1]);
    EXPECT_EQ(Load()->LastVisitedLocationIndex, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // A single report comes out of three saves: both damaged files are set aside together, and the
    // later saves have nothing more to keep.
    for (int mark = 1; mark <= 3; ++mark) {
        Save(mark);
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(primaryKept + " and "), testing::EndsWith(" and " + backupKept))));
    EXPECT_EQ(ReadFile(primaryKept), damaged[0]);
    EXPECT_EQ(ReadFile(backupKept), damaged[1]);

    // On a later start: the same damage again has a copy aside already, an empty file holds nothing, and new
    // damage is kept beside the earlier.
    for (const std::string& damage : {damaged[0], std::string(" \n"), std::string("other damage!")}) {
        ReplaceFile(primary, damage);
        // Save 2 was left in the backup by the loop above. Each Save(3) replaces the damaged
        // primary without moving it there, so the backup stays at 2 through every round.
        EXPECT_EQ(SavedMark(), 2);
        AllowErrors(HasSubstr("Error while trying to Deserialize primary"));
        Save(3);
    }
    // The three rounds bring one report: the second number goes to the damage that differs from
    // the copy that exists.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(primaryKept + ".2")));
    EXPECT_EQ(ReadFile(primaryKept + ".2"), "other damage!");
    EXPECT_THAT(ProfileFolder(),
                ElementsAre("PlayerProfile.qvx", "PlayerProfile.qvx.backup", "PlayerProfile.qvx.backup.unreadable",
                            "PlayerProfile.qvx.unreadable", "PlayerProfile.qvx.unreadable.2"));
    EXPECT_EQ(ReadFile(primaryKept), damaged[0]);
    EXPECT_EQ(ReadFile(backupKept), damaged[1]);
}

TEST_F(ProfileTest, AFileWithoutLocationsIsKeptAsItWasAndTheBackupPlays) {
    Save(1);
    Save(2);
    // As a later version might have saved it.
    const std::string later =
        EncodeBase64(ReplaceAll(DecodeBase64(ReadFile(primary).value()).value(), "PlayfieldStates", "playfieldStates"));
    // The renamed element is unknown to the reader, so the file decodes and parses yet shows no
    // location.
    ReplaceFile(primary, later);
    EXPECT_EQ(SavedMark(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("holds no location")));

    // The first save keeps the file aside and leaves the backup; the second is an ordinary one, so
    // the backup then moves on to save 3.
    Save(3);
    Save(4);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(primary.string() + ".unreadable")));
    EXPECT_EQ(ReadFile(primary.string() + ".unreadable"), later);
    EXPECT_EQ(SavedMark(), 4);
    std::filesystem::remove(primary);
    EXPECT_EQ(SavedMark(), 3);
}

/// The kinds of thing in a file's place that cannot be moved or written.
enum class InThePlace { FolderAtBackup, FolderAtUnfinished, ImmutableUnreadablePrimary };
// Describing the enum is what lets EnumName give each case its name in the test's title.
BOOST_DESCRIBE_ENUM(InThePlace, FolderAtBackup, FolderAtUnfinished, ImmutableUnreadablePrimary)

class UnmovableProfileTest : public ProfileTest, public testing::WithParamInterface<InThePlace> {};

TEST_P(UnmovableProfileTest, TheSaveLandsWhereTheNextStartReadsItAndTheFaultIsLoggedOnce) {
    Save(1);
    Save(2);
    const std::filesystem::path folder =
        GetParam() == InThePlace::FolderAtBackup ? backup : std::filesystem::path(primary.string() + ".tmp");
    std::optional<test::ImmutableFile> immutable;
    if (GetParam() == InThePlace::ImmutableUnreadablePrimary) {
        // The primary is made unreadable and then held fast, so the save can neither set it aside
        // by renaming nor replace it. Where the system does not allow such a hold, the case is
        // skipped with the reason.
        ReplaceFile(primary, "not Base64!");
        if (!immutable.emplace(primary).IsHeld()) {
            GTEST_SKIP() << immutable->Refusal();
        }
        EXPECT_EQ(SavedMark(), 1);
        ExpectErrors(HasSubstr("Error while trying to Deserialize primary"));
    } else {
        std::filesystem::remove(folder);
        // The file inside shows at the end whether a save cleared the folder away.
        ReplaceFile(folder / "kept", "a file of the player's own");
    }

    std::vector<std::string> logs;
    for (int mark = 3; mark <= 5; ++mark) {
        EXPECT_EQ(Save(mark).CurState(), PromiseState::Resolved);
        EXPECT_EQ(SavedMark(), mark);
        // Each start that reads the primary logs that it cannot.
        std::ranges::remove_copy_if(TakeErrors(), std::back_inserter(logs),
                                    [](const std::string& log) { return Contains(log, "Deserialize primary"); });
    }
    if (GetParam() == InThePlace::ImmutableUnreadablePrimary) {
        // Three messages in all from three saves: the primary cannot be moved, the backup takes
        // the save, and a copy of the primary is kept. Each of them came once.
        EXPECT_THAT(logs, ElementsAre(HasSubstr("cannot be put aside"),
                                      HasSubstr("so the game is saved in " + backup.string()),
                                      testing::EndsWith(primary.string() + ".unreadable")));
        EXPECT_EQ(ReadFile(primary), "not Base64!");
        EXPECT_EQ(ReadFile(primary.string() + ".unreadable"), "not Base64!");
    } else {
        EXPECT_THAT(logs, ElementsAre(HasSubstr(folder.string())));
        EXPECT_EQ(ReadFile(folder / "kept"), "a file of the player's own");
        std::filesystem::remove(primary);
        // The backup is the save before the last, or a folder that was left as it was.
        EXPECT_EQ(SavedMark(), GetParam() == InThePlace::FolderAtBackup ? std::nullopt : std::optional(4));
        AllowErrors(HasSubstr("Error while trying to Deserialize backup"));
    }
}

INSTANTIATE_TEST_SUITE_P(, UnmovableProfileTest,
                         testing::Values(InThePlace::FolderAtBackup, InThePlace::FolderAtUnfinished,
                                         InThePlace::ImmutableUnreadablePrimary),
                         [](const auto& info) { return EnumName(info.param); });

/// Folders in which saves went astray: two names that lead to one file, a primary that cannot take a save, and every
/// name for the unfinished save taken.
enum class Astray {
    BackupLinksToPrimary,
    PrimaryLinksToBackup,
    BothLinkToOneFile,
    HardLinkedPair,
    PrimaryLinksIntoAMissingFolder,
    ImmutablePrimary,
    AppendOnlyPrimary,
    NoFileAtAnyUnfinishedName,
};
BOOST_DESCRIBE_ENUM(Astray, BackupLinksToPrimary, PrimaryLinksToBackup, BothLinkToOneFile, HardLinkedPair,
                    PrimaryLinksIntoAMissingFolder, ImmutablePrimary, AppendOnlyPrimary, NoFileAtAnyUnfinishedName)

class AstrayProfileTest : public ProfileTest, public testing::WithParamInterface<Astray> {};

TEST_P(AstrayProfileTest, EverySaveLandsAndTheNextStartLoadsIt) {
    Save(1);
    Save(2);
    const std::string second = ReadFile(primary).value();
    const TemporaryFolder elsewhere;
    const std::filesystem::path shared = elsewhere.Path() / "quayvale.qvx";
    const std::filesystem::path unmounted = elsewhere.Path() / "unmounted";
    // Gives .tmp for 1, then .tmp.2, .tmp.3 and so on: the names that a save may take for its
    // unfinished file.
    const auto unfinished = [&](int number) {
        return primary.string() + ".tmp" + (number == 1 ? "" : fmt::format(".{}", number));
    };
    std::optional<test::ImmutableFile> held;
    // What each start's first save logs.
    std::string told;
    switch (GetParam()) {
    case Astray::BackupLinksToPrimary:
        std::filesystem::remove(backup);
        std::filesystem::create_symlink(primary.filename(), backup);
        told = "lead to one file";
        break;
    case Astray::PrimaryLinksToBackup:
        std::filesystem::rename(primary, backup);
        std::filesystem::create_symlink(backup.filename(), primary);
        told = "lead to one file";
        break;
    case Astray::BothLinkToOneFile:
        std::filesystem::rename(primary, shared);
        std::filesystem::remove(backup);
        std::filesystem::create_symlink(shared, primary);
        std::filesystem::create_symlink(shared, backup);
        told = "lead to one file";
        break;
    case Astray::HardLinkedPair:
        std::filesystem::remove(backup);
        // Neither name is a link that could be followed, and no fault is to be reported. A save
        // that puts a new file under one name leaves the other with the old content, as the check
        // at the end shows.
        std::filesystem::create_hard_link(primary, backup);
        break;
    case Astray::PrimaryLinksIntoAMissingFolder:
        std::filesystem::remove(primary);
        std::filesystem::create_symlink(unmounted / "quayvale.qvx", primary);
        told = "so the game is saved in " + backup.string();
        break;
    case Astray::ImmutablePrimary:
    case Astray::AppendOnlyPrimary:
        if (!held.emplace(primary, GetParam() == Astray::ImmutablePrimary ? test::ImmutableFile::Hold::Whole
                                                                          : test::ImmutableFile::Hold::AppendOnly)
                 .IsHeld()) {
            GTEST_SKIP() << held->Refusal();
        }
        told = "so the game is saved in " + backup.string();
        break;
    case Astray::NoFileAtAnyUnfinishedName:
        // Eight names in a row are taken in turn by a folder, a link to the profile and a named
        // pipe; 1, 4 and 7 are folders.
        for (int number = 1; number <= 8; ++number) {
            if (number % 3 == 0) {
                ASSERT_EQ(mkfifo(unfinished(number).c_str(), 0600), 0);
            } else if (number % 3 == 1) {
                std::filesystem::create_directory(unfinished(number));
            } else {
                std::filesystem::create_symlink(primary.filename(), unfinished(number));
            }
        }
        told = "is taken by something that is no file";
        break;
    }

    // The restart after each save makes the next one a start's first, so the message is expected
    // anew every time.
    for (int mark = 3; mark <= 5; ++mark) {
        SCOPED_TRACE(fmt::format("save {}", mark));
        EXPECT_EQ(Save(mark).CurState(), PromiseState::Resolved);
        const std::vector<std::string> logs = TakeErrors();
        if (told.empty()) {
            EXPECT_THAT(logs, IsEmpty());
        } else {
            EXPECT_THAT(logs, ElementsAre(HasSubstr(told)));
        }
        Restart();
        EXPECT_EQ(SavedMark(), mark);
    }

    switch (GetParam()) {
    case Astray::BackupLinksToPrimary:
    case Astray::PrimaryLinksToBackup:
    case Astray::BothLinkToOneFile:
        // The links are still links, and reading both names gives the same content, since the
        // saves went into the one file behind them.
        EXPECT_TRUE(std::filesystem::is_symlink(GetParam() == Astray::PrimaryLinksToBackup ? primary : backup));
        EXPECT_EQ(std::filesystem::is_symlink(primary), GetParam() != Astray::BackupLinksToPrimary);
        EXPECT_EQ(ReadFile(backup), ReadFile(primary));
        break;
    case Astray::HardLinkedPair:
        std::filesystem::remove(primary);
        EXPECT_EQ(SavedMark(), 4);
        break;
    case Astray::PrimaryLinksIntoAMissingFolder:
        EXPECT_TRUE(std::filesystem::is_symlink(primary));
        EXPECT_FALSE(std::filesystem::exists(unmounted)) << "A folder was made where another should be mounted";
        break;
    case Astray::ImmutablePrimary:
    case Astray::AppendOnlyPrimary: EXPECT_EQ(ReadFile(primary), second); break;
    case Astray::NoFileAtAnyUnfinishedName:
        for (int number = 1; number <= 8; ++number) {
            // Indexed by the remainder that chose the kind above. symlink_status looks at the link
            // itself and does not follow it.
            const std::filesystem::file_type kinds[]{std::filesystem::file_type::fifo,
                                                     std::filesystem::file_type::directory,
                                                     std::filesystem::file_type::symlink};
            EXPECT_EQ(std::filesystem::symlink_status(unfinished(number)).type(), kinds[number % 3]) << number;
        }
        EXPECT_TRUE(std::filesystem::is_empty(unfinished(1)));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(, AstrayProfileTest,
                         testing::Values(Astray::BackupLinksToPrimary, Astray::PrimaryLinksToBackup,
                                         Astray::BothLinkToOneFile, Astray::HardLinkedPair,
                                         Astray::PrimaryLinksIntoAMissingFolder, Astray::ImmutablePrimary,
                                         Astray::AppendOnlyPrimary, Astray::NoFileAtAnyUnfinishedName),
                         [](const auto& info) { return EnumName(info.param); });

/// How a primary that took no saves for a while takes them again: a sync tool lets go of it, its folder takes new
/// files again, or the drive that it lies on is plugged back in.
enum class Comeback { ImmutableCleared, FolderWritableAgain, DrivePluggedBack };
BOOST_DESCRIBE_ENUM(Comeback, ImmutableCleared, FolderWritableAgain, DrivePluggedBack)

class ComebackProfileTest : public ProfileTest, public testing::WithParamInterface<Comeback> {};

TEST_P(ComebackProfileTest, TheSessionSavedBesideThePrimaryPlaysAndSurvivesTheSaveAfterIt) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path drive = elsewhere.Path() / "drive";
    const std::filesystem::path unplugged = elsewhere.Path() / "unplugged";
    // Two of the cases keep the profile on a drive reached through a link. No save has made the
    // profile's folder yet, so it is created here for the link to lie in.
    if (GetParam() != Comeback::ImmutableCleared) {
        std::filesystem::create_directory(drive);
        std::filesystem::create_directories(primary.parent_path());
        std::filesystem::create_symlink(drive / "quayvale.qvx", primary);
    }
    Save(1);
    Save(2);

    std::optional<test::ImmutableFile> held;
    // Renaming the folder away leaves the link leading nowhere, as when a drive is pulled out. The
    // other cases hold the primary or its folder fast, which can still be read; so they go on from
    // save 2 and this one from save 1.
    if (GetParam() == Comeback::DrivePluggedBack) {
        std::filesystem::rename(drive, unplugged);
    } else if (!held.emplace(GetParam() == Comeback::ImmutableCleared ? primary : drive).IsHeld()) {
        GTEST_SKIP() << held->Refusal();
    }
    Restart();
    // A primary on a drive that is gone cannot be read, and the save before it plays.
    EXPECT_EQ(SavedMark(), GetParam() == Comeback::DrivePluggedBack ? 1 : 2);
    EXPECT_EQ(Save(3).CurState(), PromiseState::Resolved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("so the game is saved in " + backup.string())));
    held.reset();
    if (GetParam() == Comeback::DrivePluggedBack) {
        std::filesystem::rename(unplugged, drive);
    }
    TakeWarnings();

    // The primary holds the second save again, and the third is only in the backup.
    Restart();
    EXPECT_EQ(MarkOf(primary), 2);
    EXPECT_EQ(Load()->LastVisitedLocationIndex, 3);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("so the game plays on from the backup")));
    // Here the usual step of making the primary the backup would destroy save 3 by the older save
    // 2. The save has to replace the primary and leave the backup.
    Save(4);
    EXPECT_EQ(MarkOf(backup), 3) << "the save beside the primary was replaced by the older primary";
    Restart();
    EXPECT_EQ(Load()->LastVisitedLocationIndex, 4);
    Save(5);
    EXPECT_EQ(MarkOf(primary), 5);
    EXPECT_EQ(MarkOf(backup), 4);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ComebackProfileTest,
                         testing::Values(Comeback::ImmutableCleared, Comeback::FolderWritableAgain,
                                         Comeback::DrivePluggedBack),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(ProfileTest, OfTwoReadableFilesTheLaterSavePlaysWhicheverItIsAndWhateverTheClockSays) {
    Save(1);
    Save(2);
    const std::string first = ReadFile(backup).value();
    const std::string second = ReadFile(primary).value();
    for (const Ticks clock : {Ticks{0}, -TicksPerDay, TicksPerDay}) {
        // The shifts add up: the clock as it was, a day back, and forward to where it began.
        host.utcNow += clock;
        for (const bool isBackupLater : {false, true}) {
            ReplaceFile(primary, isBackupLater ? first : second);
            ReplaceFile(backup, isBackupLater ? second : first);
            EXPECT_EQ(SavedMark(), 2) << "the backup is later: " << isBackupLater << ", the clock moved by " << clock;
        }
    }
    TakeWarnings();
    // A backup that cannot be read may be a later save that this version cannot read.
    ReplaceFile(backup, "not Base64!");
    // The last round left the first save in the primary, so that is what plays.
    EXPECT_EQ(SavedMark(), 1);
    Save(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith(backup.string() + ".unreadable")));
    EXPECT_EQ(ReadFile(backup.string() + ".unreadable"), "not Base64!");
    EXPECT_EQ(SavedMark(), 3);
}

/// What a player's machine can leave in the profile's folder that only the order of the two saves tells apart.
enum class Left {
    LastVersionsFiles,
    LastVersionsLaterBackup,
    DayFirstTimes,
    UnreadableBackupTime,
    UnsetPrimaryTime,
    ClockSetBackBeforeTheSave,
    ClockSetBackBesideAHeldPrimary,
    LaterBackupWithARepeatedCurrency,
    LaterBackupInAnUnknownLanguage,
    LaterBackupWithNoLocation,
    LaterBackupCutShort,
    KilledBetweenTheRenames,
};
BOOST_DESCRIBE_ENUM(Left, LastVersionsFiles, LastVersionsLaterBackup, DayFirstTimes, UnreadableBackupTime,
                    UnsetPrimaryTime, ClockSetBackBeforeTheSave, ClockSetBackBesideAHeldPrimary,
                    LaterBackupWithARepeatedCurrency, LaterBackupInAnUnknownLanguage, LaterBackupWithNoLocation,
                    LaterBackupCutShort, KilledBetweenTheRenames)

class OrderOfSavesTest : public ProfileTest, public testing::WithParamInterface<Left> {
protected:
    /// The file of a save of the mark at the moment, as the last version wrote it where there is no count.
    std::string FileOf(int mark, Ticks moment, std::optional<std::uint64_t> count,
                       const std::function<std::string(std::string)>& change = {}) {
        game.LastVisitedLocationIndex = mark;
        game.MetaInformationState.ModificationTimestamp = moment;
        // A count of 0 is the state of a file without one: the attribute is then not written, as
        // the check after it confirms.
        game.MetaInformationState.SaveCount = count.value_or(0);
        const std::string xml = serializer.Serialize(game);
        // Put back so that the save under test does not start from a count that a built file left
        // behind.
        game.MetaInformationState.SaveCount = 0;
        EXPECT_EQ(Contains(xml, "SaveCount="), count.has_value());
        return EncodeBase64(change ? change(xml) : xml);
    }

    /// The save's moment written in another form.
    static std::function<std::string(std::string)> Restamp(Ticks moment, std::string text) {
        return [=](const std::string& xml) {
            // A stamp that did not occur would leave the text unchanged and the case without a
            // point.
            EXPECT_TRUE(Contains(xml, FormatTimestamp(moment)));
            return ReplaceAll(xml, FormatTimestamp(moment), text);
        };
    }
};

TEST_P(OrderOfSavesTest, TheLastSessionPlaysAtTheNextStartAndSurvivesTheSaveAfterIt) {
    const Ticks now = host.utcNow;
    const Ticks before = now - TicksPerHour;
    const std::filesystem::path unfinished = primary.string() + ".tmp";
    // The mark of the session that the files hold last, which must play; the backup's text if it cannot.
    int played = 2;
    std::optional<std::string> keptAside;
    std::string primaryText;
    std::string backupText;
    // The later save, 2, lies in the backup and is damaged, so save 1 plays. The damaged text must
    // turn up whole in the copy kept aside.
    const auto unreadableLaterBackup = [&](const std::function<std::string(std::string)>& damage) {
        primaryText = FileOf(1, before, 1);
        backupText = FileOf(2, now, 2, damage);
        keptAside = backupText;
        played = 1;
    };
    switch (GetParam()) {
    case Left::LastVersionsFiles:
        primaryText = FileOf(2, now, {});
        backupText = FileOf(1, before, {});
        break;
    case Left::LastVersionsLaterBackup:
        primaryText = FileOf(1, before, {});
        backupText = FileOf(2, now, {});
        break;
    case Left::DayFirstTimes:
        primaryText = FileOf(2, now, {}, Restamp(now, "31.01.2026 12:00:04 +00:00"));
        backupText = FileOf(1, before, {}, Restamp(before, "31.01.2026 11:00:04 +00:00"));
        break;
    // The moment "soon" cannot be ordered against the other. The primary plays, though its own
    // moment is an hour back, and the backup is kept aside.
    case Left::UnreadableBackupTime:
        primaryText = FileOf(2, before, {});
        backupText = FileOf(1, now, {}, Restamp(now, "soon"));
        keptAside = backupText;
        break;
    // A moment of 0 counts as unset and not as the earliest: the primary still plays, and the
    // backup is kept aside.
    case Left::UnsetPrimaryTime:
        primaryText = FileOf(2, 0, {});
        backupText = FileOf(1, before, {});
        keptAside = backupText;
        break;
    // The count outranks the clock: 2 plays although its moment is a day before that of 1. The
    // next case has the same in the backup, ten minutes back.
    case Left::ClockSetBackBeforeTheSave:
        primaryText = FileOf(2, before - TicksPerDay, 2);
        backupText = FileOf(1, before, 1);
        break;
    case Left::ClockSetBackBesideAHeldPrimary:
        primaryText = FileOf(1, before, 1);
        backupText = FileOf(2, before - 10 * TicksPerMinute, 2);
        break;
    case Left::LaterBackupWithARepeatedCurrency:
        unreadableLaterBackup([](const std::string& xml) {
            return ReplaceAll(xml, "<CurrenciesList/>",
                              "<CurrenciesList><Currency><Code>HC</Code></Currency><Currency><Code>HC</Code>"
                              "</Currency></CurrenciesList>");
        });
        break;
    case Left::LaterBackupInAnUnknownLanguage:
        unreadableLaterBackup(
            [](const std::string& xml) { return ReplaceAll(xml, "<Language>None<", "<Language>Elvish<"); });
        break;
    case Left::LaterBackupWithNoLocation:
        unreadableLaterBackup(
            [](const std::string& xml) { return ReplaceAll(xml, "PlayfieldStates", "playfieldStates"); });
        break;
    case Left::LaterBackupCutShort:
        // The text is cut to three quarters before it becomes Base64, so it decodes without
        // trouble and fails in the XML.
        unreadableLaterBackup([](const std::string& xml) { return xml.substr(0, xml.size() * 3 / 4); });
        break;
    case Left::KilledBetweenTheRenames:
        // The save had made the primary the backup, and was about to take the primary's name.
        backupText = FileOf(1, before, 1);
        // There is no primary, and the finished save 2 still lies under its unfinished name. It
        // must be found there and play in place of the backup.
        ReplaceFile(unfinished, FileOf(2, now, 2));
        break;
    }
    if (!primaryText.empty()) {
        ReplaceFile(primary, primaryText);
    }
    ReplaceFile(backup, backupText);
    EXPECT_NE(keptAside, FileOf(played, now, 1)) << "the case does not tell the saves apart";

    Restart();
    const std::shared_ptr<GameState> loaded = Load();
    EXPECT_EQ(loaded->LastVisitedLocationIndex, played);
    if (GetParam() == Left::DayFirstTimes) {
        EXPECT_EQ(FormatTimestamp(loaded->MetaInformationState.ModificationTimestamp), "01/31/2026 12:00:04 +00:00");
    }
    // A backup that this version cannot read says why as it is read.
    AllowErrors(testing::HasSubstr("Error while trying to Deserialize backup"));
    Save(3);
    // The next start plays that save, and the session before it is the backup.
    Restart();
    EXPECT_EQ(SavedMark(), 3);
    EXPECT_EQ(MarkOf(backup), played);
    // An absent file reads as none, so this also checks that nothing was kept aside in the cases
    // that expect nothing.
    EXPECT_EQ(ReadFile(backup.string() + ".unreadable"), keptAside);
    EXPECT_FALSE(std::filesystem::exists(unfinished));
    const std::vector<std::string> errors = TakeErrors();
    if (keptAside) {
        EXPECT_THAT(errors, testing::Contains(testing::EndsWith(backup.string() + ".unreadable")));
    }
    // What this version writes is counted.
    EXPECT_TRUE(Contains(DecodeBase64(ReadFile(primary).value()).value(), "<MetaInformationState SaveCount=\""));
}

INSTANTIATE_TEST_SUITE_P(, OrderOfSavesTest,
                         testing::Values(Left::LastVersionsFiles, Left::LastVersionsLaterBackup, Left::DayFirstTimes,
                                         Left::UnreadableBackupTime, Left::UnsetPrimaryTime,
                                         Left::ClockSetBackBeforeTheSave, Left::ClockSetBackBesideAHeldPrimary,
                                         Left::LaterBackupWithARepeatedCurrency, Left::LaterBackupInAnUnknownLanguage,
                                         Left::LaterBackupWithNoLocation, Left::LaterBackupCutShort,
                                         Left::KilledBetweenTheRenames),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(ProfileTest, TheSecondGamesBoxSpeaksTheLanguageOfTheGameThatWouldPlay) {
    // A data folder for each language, and one of a new player, whose device speaks German.
    const TemporaryFolder folders;
    const auto folderOf = [&](Language language) { return folders.Path() / EnumName(language); };
    const auto keep = [&](Language language) {
        std::filesystem::create_directories(folderOf(language));
        // Copies the backup along, which holds the language saved before; the message must go by
        // the primary, the later of the two.
        std::filesystem::copy(primary.parent_path(), folderOf(language) / "Profile");
    };
    std::filesystem::create_directories(folderOf(Language::None));
    std::vector<Language> languages;
    for (int value = 1; value < static_cast<int>(Language::TypeCount); ++value) {
        languages.push_back(static_cast<Language>(value));
        game.UserSettingsState.Language = languages.back();
        Save(value);
        keep(languages.back());
    }
    // The backup that the next start would play, in Swedish, beside a primary before it, in Danish.
    const std::string swedish = ReadFile(primary).value();
    // The two files swap places, so the later save, in the last language of the loop, lies in the
    // backup.
    ReplaceFile(primary, ReadFile(backup).value());
    ReplaceFile(backup, swedish);
    const std::filesystem::path later = folders.Path() / "later";
    std::filesystem::create_directories(later);
    std::filesystem::copy(primary.parent_path(), later / "Profile");

    // As the notices on screen say it.
    std::map<Language, std::string> onScreen;
    for (const Language language : languages) {
        onScreen[language] = ReplaceAll(TextDictionary(language).GetText("Game_Already_Running"), "\r\n", "\n");
    }
    // The second game stops before it has started one of its own.
    application->Shutdown();
    application.reset();
    const auto box = [&](const std::filesystem::path& folder) {
        return SecondGameMessage(folder, options.assetsFolder, "de_AT");
    };
    EXPECT_EQ(box(folderOf(Language::None)), onScreen[Language::German]);
    std::set<std::string> told;
    for (const Language language : languages) {
        const std::string said = box(folderOf(language));
        EXPECT_EQ(said, onScreen[language]) << EnumName(language);
        EXPECT_EQ(std::ranges::count(said, '\n'), 2) << EnumName(language) << " is not in three lines";
        told.insert(said);
    }
    EXPECT_EQ(told.size(), 16u) << "a language is spoken to in another one's words";
    EXPECT_EQ(box(later), onScreen[Language::Swedish]);
}

TEST_F(ProfileTest, ASaveWritesOnlyIntoAFileThatItHasJustCreated) {
    Save(1);
    Save(2);
    ReplaceFile(primary, "not Base64!");
    EXPECT_EQ(SavedMark(), 1);
    Save(3);
    ExpectErrors(testing::AnyOf(HasSubstr("Error while trying to Deserialize primary"),
                                HasSubstr("What of the profile could not be played is kept")));
    const std::string kept = primary.string() + ".unreadable";
    const std::string unfinished = primary.string() + ".tmp";
    const std::string third = ReadFile(primary).value();
    // Other names of the profile and of the copy kept aside, and what a save that was cut short left.
    std::filesystem::create_hard_link(primary, unfinished);
    // Writing into .tmp or .tmp.2 would change the primary or the copy aside, because they are the
    // same files under second names. The leftover at .tmp.3 has no second name and may be
    // replaced.
    std::filesystem::create_hard_link(kept, unfinished + ".2");
    ReplaceFile(unfinished + ".3", third.substr(0, 100));

    std::error_code turnedDown;
    {
        // The writing fails part way, which is when a save into a file already there would have
        // done its damage.
        const FullDisk fullDisk;
        turnedDown = ErrorOf(Save(4));
    }
    EXPECT_EQ(turnedDown, std::errc::file_too_large);
    for (const std::string& file : {primary.string(), unfinished}) {
        EXPECT_EQ(ReadFile(file), third) << file;
    }
    for (const std::string& file : {kept, unfinished + ".2"}) {
        EXPECT_EQ(ReadFile(file), "not Base64!") << file;
    }

    // With room again the save lands and reports the first taken name. The two linked names stay,
    // and the leftover .tmp.3 is gone from the folder's listing.
    EXPECT_EQ(Save(5).CurState(), PromiseState::Resolved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(unfinished + " is taken by a file that has another name too")));
    Restart();
    EXPECT_EQ(SavedMark(), 5);
    EXPECT_EQ(ReadFile(backup), third);
    EXPECT_EQ(ReadFile(unfinished), third);
    EXPECT_THAT(ProfileFolder(), ElementsAre("PlayerProfile.qvx", "PlayerProfile.qvx.backup", "PlayerProfile.qvx.tmp",
                                             "PlayerProfile.qvx.tmp.2", "PlayerProfile.qvx.unreadable"));
}

TEST_F(ProfileTest, ASaveThatCannotLandAnywhereIsTurnedDownWithTheSystemsReason) {
    Save(1);
    Save(2);
    const std::string second = ReadFile(primary).value();
    const TemporaryFolder elsewhere;
    std::string refusal;
    {
        // Nothing can be made in the folder, nor changed in it.
        const test::ImmutableFile folder(primary.parent_path());
        // Kept for the end, so that a system without such holds still tries the second half and
        // then says what was left out.
        refusal = folder.Refusal();
        if (folder.IsHeld()) {
            EXPECT_EQ(ErrorOf(Save(3)), std::errc::operation_not_permitted);
            EXPECT_EQ(ReadFile(primary), second);
        }
    }
    // Both lead into a folder that is not there.
    for (const std::filesystem::path& name : {primary, backup}) {
        // Each name is now a link into a folder that does not exist. Neither can take the save,
        // and the reason comes back as ENOENT.
        std::filesystem::remove(name);
        std::filesystem::create_symlink(elsewhere.Path() / "unmounted" / name.filename(), name);
    }
    EXPECT_EQ(ErrorOf(Save(4)), std::errc::no_such_file_or_directory);
    EXPECT_THAT(ProfileFolder(), ElementsAre("PlayerProfile.qvx", "PlayerProfile.qvx.backup"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "unmounted"));
    if (!refusal.empty()) {
        GTEST_SKIP() << "All but the save into a folder that takes nothing was tried. " << refusal;
    }
}

TEST_F(ProfileTest, WhatXmlCannotHoldIsLeftOutOfANameBeforeTheNameIsRead) {
    game.UserSettingsState = {.Language = Language::English, .MusicEnabled = true};
    game.GDPRState = GDPRState::Accepted;
    Save(1);
    Save(2);
    std::string xml = DecodeBase64(ReadFile(primary).value()).value();
    // A reference is put inside or around each name. Cleaned first, the names are the known ones;
    // read as they stand, they would be unknown and the game would fall back on the backup.
    for (const auto& [name, spelt] : {std::pair{"<Language>English<", "<Language>Eng&#3;lish<"},
                                      {"<GDPRState>Accepted<", "<GDPRState>&#x1F;Accepted&#xFFFE;<"},
                                      {"<MusicEnabled>true<", "<MusicEnabled>tr&#1;ue<"}}) {
        ASSERT_TRUE(Contains(xml, name)) << name;
        xml = ReplaceAll(xml, name, spelt);
    }
    ReplaceFile(primary, EncodeBase64(xml));

    const auto state = Load();
    EXPECT_EQ(state->LastVisitedLocationIndex, 2) << "The backup played";
    EXPECT_EQ(state->UserSettingsState.Language, Language::English);
    EXPECT_TRUE(state->UserSettingsState.MusicEnabled);
    EXPECT_EQ(state->GDPRState, GDPRState::Accepted);
}

TEST_F(ProfileTest, ANamedPipeInTheProfilesPlaceIsUnreadableAndKeepsNoReadOrSaveWaiting) {
    Save(1);
    Save(2);
    std::filesystem::remove(primary);
    const std::string pipes[]{primary.string(), primary.string() + ".tmp"};
    // The pipes take the places of the profile and of the unfinished save. Opening a pipe for one
    // end in the usual way blocks until somebody opens the other.
    for (const std::string& pipe : pipes) {
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    }
    // Bounded, so that a game that waits fails here rather than hangs: opening a pipe for both ends lets a reader or
    // a writer that waits on it go on.
    const auto withinAMinute = [&](const std::function<void()>& action) {
        std::future<void> done = std::async(std::launch::async, action);
        // A thread that hangs cannot be ended from outside, so the pipes are opened for it. The
        // call to get() then waits for the action and passes on what it threw.
        if (done.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
            ADD_FAILURE() << "The game waits on a named pipe";
            for (const std::string& pipe : pipes) {
                close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
            }
        }
        done.get();
    };

    std::optional<int> mark;
    withinAMinute([&] { mark = SavedMark(); });
    EXPECT_EQ(mark, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The file cannot be read")));
    withinAMinute([&] { Save(3); });
    // The pipe at the primary is moved aside as it is and not copied: the last check finds a pipe
    // under the new name.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(pipes[1] + " is taken by something that is no file"),
                                          testing::EndsWith(primary.string() + ".unreadable")));
    EXPECT_EQ(SavedMark(), 3);
    EXPECT_TRUE(std::filesystem::is_fifo(primary.string() + ".unreadable"));
}

TEST_F(ProfileTest, AProfileReachedThroughLinksIsSavedThroughThemAndTheyStayLinks) {
    const TemporaryFolder synced;
    const std::filesystem::path targets[]{synced.Path() / "quayvale.qvx", synced.Path() / "quayvale.qvx.backup"};
    std::filesystem::create_directories(primary.parent_path());
    // One link is relative and the other absolute. The relative one is worked out from the
    // profile's folder, from where a link is resolved, and not from the working directory.
    std::filesystem::create_symlink(std::filesystem::relative(targets[0], primary.parent_path()), primary);
    std::filesystem::create_symlink(targets[1], backup);

    for (int mark = 1; mark <= 3; ++mark) {
        Save(mark);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(primary));
    EXPECT_TRUE(std::filesystem::is_symlink(backup));
    EXPECT_EQ(ReadFile(primary), ReadFile(targets[0]));
    EXPECT_EQ(SavedMark(), 3);
    std::filesystem::remove(targets[0]);
    EXPECT_EQ(SavedMark(), 2);
}

TEST_F(ProfileTest, AnyDamageEndsInAProfileThatCanBeSavedAgainOrInAnError) {
    const std::string sound = ReadFile(options.assetsFolder / "../tests/state/data/profile.xml").value();
    // A fixed seed makes the thousand damages the same in each run, so that a failure can be
    // repeated.
    Random random(1);
    for (int round = 0; round < 1000; ++round) {
        std::string text = sound;
        text[random.Range(0, static_cast<int>(text.size()))] = static_cast<char>(random.Range(0, 256));
        std::shared_ptr<GameState> state;
        try {
            state = serializer.Deserialize(text);
        } catch (const std::runtime_error&) {
            continue;
        }
        EXPECT_NO_THROW(serializer.Deserialize(serializer.Serialize(*state))) << text;
    }
}

TEST_F(ProfileTest, AFullDiskLeavesBothFilesAsTheyWere) {
    Save(1);
    Save(2);
    std::vector<PromiseState> outcomes;
    {
        const FullDisk fullDisk;
        outcomes = {Save(3).CurState(), Save(4).CurState()};
    }
    EXPECT_THAT(outcomes, testing::Each(PromiseState::Rejected));
    EXPECT_EQ(SavedMark(), 2);
    std::filesystem::remove(primary);
    EXPECT_EQ(SavedMark(), 1);
}

TEST_F(ProfileTest, AProcessKilledWhileSavingLeavesThatSaveOrTheOneBefore) {
    for (int round = 0; round < 40; ++round) {
        // Sets the mark back, as the round before ended at some higher one.
        Save(0);
        // The child sends one byte for each save that it saw finished, so the pipe still holds the
        // count after the child is gone.
        int finishedSaves[2];
        ASSERT_EQ(pipe(finishedSaves), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int mark = 1;
                 Save(mark).CurState() == PromiseState::Resolved && write(finishedSaves[1], "!", 1) == 1;) {
                ++mark;
            }
            // Leaves without running the parent's destructors and test reporting a second time.
            _exit(1);
        }
        // The parent's copy of the writing end has to go, or the reads below would wait for ever
        // after the child's death instead of meeting the end.
        close(finishedSaves[1]);
        char tick = 0;
        // Waits for the first finished save. The delays then run from 0 to 39 * 97 = 3783
        // microseconds, so the kill falls at different points of a save.
        auto finished = static_cast<int>(read(finishedSaves[0], &tick, 1));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(finishedSaves[0], &tick, 1) == 1) {
            ++finished;
        }
        close(finishedSaves[0]);
        // After three bytes the mark is 3, or 4 when the kill came between the next save's landing
        // and its byte.
        EXPECT_THAT(SavedMark(), testing::AnyOf(finished, finished + 1));
    }
}

TEST_F(ProfileTest, BackgroundSavesStoreTheStateAsItWasAndNeverOvertakeALaterOne) {
    // In real time the game goes on changing while the workers write.
    for (const bool isRealTime : {false, true}) {
        SCOPED_TRACE(isRealTime);
        host.runsInRealTime = isRealTime;
        std::vector<Promise> saves;
        {
            const auto repository = Repository();
            for (int mark = 1; mark <= 20; ++mark) {
                game.LastVisitedLocationIndex = mark;
                saves.push_back(repository->Write(game, true));
                // Written over straight after the call: if the save did not take its own copy, a
                // worker could store -1.
                game.LastVisitedLocationIndex = -1;
            }
        }
        EXPECT_EQ(saves.back().CurState(), PromiseState::Pending);

        // Another repository reads while the last save is still pending and must get save 20, so
        // the reading has to wait for the saves begun before it.
        const auto reader = Repository();
        std::optional<int> mark;
        const Promise read =
            reader->ReadAsync().Then([&](const auto& state) { mark = state->LastVisitedLocationIndex; });
        while (read.CurState() == PromiseState::Pending) {
            RunFrames();
        }
        EXPECT_EQ(mark, 20);
        EXPECT_THAT(saves, testing::Each(testing::Property(&Promise::CurState, PromiseState::Resolved)));
    }
}

TEST_F(ProfileTest, ACopyOfTheGameForABackgroundSaveSharesNothingWithIt) {
    const auto state =
        serializer.Deserialize(ReadFile(options.assetsFolder / "../tests/state/data/profile.xml").value());
    const std::string held = serializer.Serialize(*state);
    const std::shared_ptr<GameState> copy = state->Copy();
    EXPECT_EQ(serializer.Serialize(*copy), held);

    // Changes what the state holds through pointers, where a copy member by member would share it:
    // segments, the timers of boosters and objectives.
    for (PlayfieldState& playfield : state->PlayfieldStates) {
        for (const std::shared_ptr<SegmentPersistentState>& segment : playfield.SegmentStates) {
            segment->IsFirstLaunch = !segment->IsFirstLaunch;
        }
    }
    for (const std::shared_ptr<BoosterState>& booster : state->BoostersPersistentState.Collection.States) {
        ++booster->TimerState->StartTimeTicks;
    }
    for (const std::shared_ptr<ObjectiveState>& objective : state->ObjectiveSystemState.ObjectiveStates) {
        ++objective->CurrentValue;
    }
    // Had a list been empty, its loop would have changed nothing and the test would pass without
    // having tried it.
    ASSERT_FALSE(state->BoostersPersistentState.Collection.States.empty());
    ASSERT_FALSE(state->ObjectiveSystemState.ObjectiveStates.empty());
    EXPECT_NE(serializer.Serialize(*state), held);
    EXPECT_EQ(serializer.Serialize(*copy), held);
}

TEST_F(ProfileTest, ABackgroundSaveThatCannotBeWrittenIsTurnedDownAndTheNextOneLands) {
    host.runsInRealTime = true;
    Save(1);
    // Returns an empty text for a save that landed and the error's message for one that was turned
    // down, after running frames until the background save is decided.
    const auto settled = [&](int mark) {
        game.LastVisitedLocationIndex = mark;
        const Promise save = Repository()->Write(game, true);
        while (save.CurState() == PromiseState::Pending) {
            RunFrames();
        }
        std::string problem;
        save.Catch([&](const std::exception& error) { problem = error.what(); });
        return problem;
    };
    {
        const FullDisk fullDisk;
        EXPECT_NE(settled(2), "");
    }
    // A segment without a state fails while the state is turned into XML and not on the disk, so
    // both kinds of failure are tried.
    game.PlayfieldStates.at(0).SegmentStates.push_back(nullptr);
    EXPECT_THAT(settled(3), HasSubstr("the segment has no state"));
    game.PlayfieldStates.at(0).SegmentStates.pop_back();
    EXPECT_EQ(SavedMark(), 1);

    EXPECT_EQ(settled(4), "");
    EXPECT_EQ(SavedMark(), 4);
    EXPECT_EQ(MarkOf(backup), 1);
}

TEST_F(ProfileTest, AGameThatQuitsWhileASaveIsUnderWayKeepsWhatItHeldAtTheEnd) {
    host.runsInRealTime = true;
    for (int round = 1; round <= 10; ++round) {
        BindGame();
        game.LastVisitedLocationIndex = round;
        // The background save holds round, and the one at quitting holds -round. The quitting one
        // has to win even when the worker is slower.
        Get<ProfileController>().SaveGameState(true);
        game.LastVisitedLocationIndex = -round;
        // The save at quitting is written at once, while the one in the background may still be under way.
        Restart();
        EXPECT_EQ(SavedMark(), -round);
        // The background save, or, where it came too late to land, the save at the end of the round before.
        const std::optional<int> before = round == 1 ? std::nullopt : std::optional(1 - round);
        // In round 4 the backup is 4, or -3 where the background save did not land. In round 1
        // there may be no backup, and MarkOf would throw on a missing file.
        EXPECT_THAT(std::filesystem::exists(backup) ? MarkOf(backup) : std::nullopt, testing::AnyOf(round, before));
    }
}

TEST_F(ProfileTest, TheGameIsSavedSoonAfterTheLastPurchaseAndEveryFewThousandFrames) {
    BindGame();
    // The purchases fall at frames 100, 250 and 300. Each puts the save off again, so there is
    // one, 200 frames after the last, at 500; the next follows 6000 frames later.
    for (const int frames : {100, 150, 50}) {
        EXPECT_THAT(SavesDuring(frames), IsEmpty());
        Get<CurrencyDeductedSignal>().Dispatch();
    }
    EXPECT_THAT(SavesDuring(6700), ElementsAre(500, 6500));
    // The pause comes at frame 7000, and the interval starts afresh from there: the next save is
    // at 13000 and not at 12500.
    application->SetPaused(true);
    application->SetPaused(false);
    EXPECT_THAT(SavesDuring(6100), ElementsAre(13000));
}

TEST_F(ProfileTest, ASaveOnTheLoadingScreenKeepsTheTimeAwayAndOneBeforeTheProfileIsLoadedWritesNothing) {
    // No state is bound yet, so losing the focus must not write a file that holds nothing of the
    // player's.
    application->SetFocused(false);
    EXPECT_FALSE(std::filesystem::exists(primary));

    const Ticks left = host.utcNow - TicksPerHour;
    game.IdleGainsState.IdleStartTimestamp = left;
    BindGame();
    // The change of focus writes a save while the time away has not been worked out. It keeps the
    // start that the state held, an hour back, so the gains of that hour are not lost.
    application->SetFocused(true);
    EXPECT_EQ(Load()->IdleGainsState.IdleStartTimestamp, left);

    // From this signal on the time away is accounted for, and the save at quitting stamps the
    // present moment as the new start.
    Get<shell::IdleTimeCalculatedSignal>().Dispatch({});
    Relaunch();
    NewContext();
    Start();
    EXPECT_EQ(Load()->IdleGainsState.IdleStartTimestamp, host.utcNow);
}

} // namespace

} // namespace quayvale::state

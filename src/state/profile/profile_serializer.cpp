/*
 * Maps a saved game to XML and back through overloads of Members, which name the saved parts in
 * file order and serve both directions. Serialize opens the root and hands Members an element over
 * an XmlOutput; Deserialize parses the text and hands it an element over the parsed node, filling
 * a fresh GameState. Where the directions differ, a Members function asks IsReading. The stamp and
 * the language can also be had without a parse: SaveStampOf and SavedLanguageOf search the raw
 * text through PlainElement, and so rely on the element names that the Members functions use.
 */
#include "state/profile/profile_serializer.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "state/model/game_state.h"
#include "state/profile/saved_element.h"
#include "state/profile/time_texts.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <span>
#include <typeinfo>

// The form of the profile: the names and the order of every saved member. Players' files depend on both.

namespace quayvale::state {

static void Members(SavedElement element, LevelState& level) {
    element("MajorLevel", level.MajorLevel);
    element("MinorLevel", level.MinorLevel);
}

static void Members(SavedElement element, TimerState& timer) {
    element("StartTimeTicks", timer.StartTimeTicks);
    element("ExpireTimeTicks", timer.ExpireTimeTicks);
}

// The id stands in the file under two names, and both are read into one local. ConfigurationId
// comes second and wins where the two differ, while a file with just one of them still gives the
// id. The setter runs once, after both.
static void Members(SavedElement element, DroneIdentity& identity) {
    std::string configurationId = identity.StoredConfigurationId();
    element("_configurationId", configurationId);
    element("Id", identity.Id);
    element("ConfigurationId", configurationId);
    if (element.IsReading()) {
        identity.SetConfigurationId(configurationId);
    }
}

namespace saved {

/// A currency as it stands in the file, where its code may be missing altogether.
struct Currency {
    state::Currency amount;
    bool hasCode = true;
    /// In upper case, but as the file spells it otherwise, with what XML cannot hold.
    std::string storedCode;
};

// The code is written under two names and read in the same order, so Code wins where both are
// there.
static void Members(SavedElement element, Currency& currency) {
    element("_code", currency.amount.Code);
    element("Code", currency.amount.Code);
    element("Value", currency.amount.Value);
    if (element.IsReading()) {
        currency.hasCode = element.Has("_code") || element.Has("Code");
        // Takes the spelling that won above, but before XmlText has cleaned it. Ledger needs it to
        // tell apart two codes that have become equal in amount.Code.
        currency.storedCode = ToUpperAscii(element.StoredText(element.Has("Code") ? "Code" : "_code"));
    }
}

/// Writes or reads a ledger. An entry that is read goes in if `accept` agrees, which is told whether its code is new.
/// Two codes that differ only in what XML cannot hold are one code to the game, and so their amounts are added up:
/// keeping one would lose the other's money, and the next save would repeat the code.
template <class Accept>
static void Ledger(SavedElement element, const char* name, CurrencyLedger& ledger, Accept accept) {
    std::vector<Currency> entries;
    for (const state::Currency& amount : ledger.Entries()) {
        entries.push_back({amount});
    }
    element(name, entries);
    // Writing ends here. What follows moves the entries that were read into the ledger.
    if (!element.IsReading()) {
        return;
    }
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const bool isNew = ledger.Find(entry->amount.Code) == nullptr;
        // The search ends just before the entry itself, so it returns the entry when no earlier
        // one has the same spelling.
        const bool isSpeltBefore =
            std::ranges::find(entries.begin(), entry, entry->storedCode, &Currency::storedCode) != entry;
        // A code the ledger lacks goes to accept as new. A code it has, in a spelling met before,
        // is a plain repeat, and accept decides with isNew false. A code it has, but in a spelling
        // not met before, is added up without asking accept: amounts of 5 and 7 make 12. An entry
        // without a code is never added up.
        if (!isNew && !isSpeltBefore && entry->hasCode) {
            Log::Error("{}: The code {} is spelt in two ways that differ only in what the profile cannot hold. Their "
                       "amounts are added up.",
                       name, ToUpperAscii(entry->amount.Code));
            state::Currency& merged = ledger.Open(entry->amount.Code);
            merged.Value = SaturatingAdd(merged.Value, entry->amount.Value);
        } else if (accept(*entry, isNew)) {
            ledger.Open(entry->amount.Code).Value = entry->amount.Value;
        }
    }
}

} // namespace saved

static void Members(SavedElement element, VehicleSlotState& slot) {
    element("IsUnlocked", slot.IsUnlocked);
    element("Index", slot.Index);
}

static void Members(SavedElement element, CargoReceiverConveyorState& conveyor) {
    element("IsUnlocked", conveyor.IsUnlocked);
    element("Index", conveyor.Index);
    element("LevelState", conveyor.LevelState);
}

static void Members(SavedElement element, CargoProviderConveyorState& conveyor) {
    element("LevelState", conveyor.LevelState);
}

static void Members(SavedElement element, CargoStorageState& storage) {
    element("Index", storage.Index);
    element("LevelState", storage.LevelState);
}

static void Members(SavedElement element, ProducingPlatformState& platform) {
    element("Index", platform.Index);
    element("IsUnlocked", platform.IsUnlocked);
}

static void Members(SavedElement element, SpecialSlotState& slot) {
    element("LevelState", slot.LevelState);
    element("IsUnlocked", slot.IsUnlocked);
}

static void Members(SavedElement element, DroneState& drone) {
    element("IsUnlocked", drone.IsUnlocked);
    element("Identity", drone.Identity);
    element("LevelState", drone.LevelState);
}

static void Members(SavedElement element, CargoCraneState& crane) {
    element.TimeSpan("ActivationTimeLeft", crane.ActivationTimeLeft);
    element.TimeSpan("SCActivationTimeLeft", crane.SCActivationTimeLeft);
    element("IsUnlocked", crane.IsUnlocked);
    element("LevelState", crane.LevelState);
}

static void Members(SavedElement element, DriverState& driver) {
    element("DriverNameKey", driver.DriverNameKey);
    element("DriverSurnameKey", driver.DriverSurnameKey);
    element("DriverAvatarID", driver.DriverAvatarID);
}

static void Members(SavedElement element, DeliveryState& delivery) {
    element("Phase", delivery.Phase);
    element("PhaseTime", delivery.PhaseTime);
}

// Holds the part that trucks and trains share. Both call it first, so these three elements come
// before the vehicle's own.
static void VehicleMembers(SavedElement element, VehicleState& vehicle) {
    element("DriverState", vehicle.DriverState);
    element("DeliveryState", vehicle.DeliveryState);
    element("LevelState", vehicle.LevelState);
}

static void Members(SavedElement element, TruckVehicleState& truck) {
    VehicleMembers(element, truck);
    element("SlotIndex", truck.SlotIndex);
    element("ViewSeed", truck.ViewSeed);
    element("IsNew", truck.IsNew);
}

static void Members(SavedElement element, TrainVehicleState& train) {
    VehicleMembers(element, train);
    element("IsReputationRewardable", train.IsReputationRewardable);
    element("SlotIndex", train.SlotIndex);
}

template <class Item>
static void Members(SavedElement element, StateCollection<Item>& collection) {
    element("States", collection.States);
}

// The single crane and the crane collection are separate members, and both are saved. They stand
// here in the opposite order to the trains segment; neither may be rearranged to match the other.
static void Members(SavedElement element, InboundSegmentPersistentState& segment) {
    element("VehicleSlotStateCollection", segment.VehicleSlotStateCollection);
    element("CargoReceiverConveyorStateCollection", segment.CargoReceiverConveyorStateCollection);
    element("CargoCraneState", segment.CargoCraneState);
    element("CargoCraneStateCollection", segment.CargoCraneStateCollection);
    element("DroneState", segment.DroneState);
    element("SpecialSlotState", segment.SpecialSlotState);
    element("TruckVehicleStateCollection", segment.TruckVehicleStateCollection);
}

static void Members(SavedElement element, TrainsSegmentPersistentState& segment) {
    element("VehicleSlotStateCollection", segment.VehicleSlotStateCollection);
    element("CargoCraneStateCollection", segment.CargoCraneStateCollection);
    element("CargoCraneState", segment.CargoCraneState);
    element("DroneState", segment.DroneState);
    element("CargoProviderConveyorState", segment.CargoProviderConveyorState);
    element("TrainVehicleStateCollection", segment.TrainVehicleStateCollection);
}

static void Members(SavedElement element, LogisticsCentrePersistentState& segment) {
    element("PlatformStateCollection", segment.PlatformStateCollection);
    element("ProducingPlatformStateCollection", segment.ProducingPlatformStateCollection);
    element("BoxCargoCraneState", segment.BoxCargoCraneState);
    element("ContainerCraneStateCollection", segment.ContainerCraneStateCollection);
}

/// A kind of segment under the name of its class, which the file gives it.
struct SegmentKind {
    SegmentType type;
    // Points at a type_info, which lives until the program ends, and so outlasts the sample state
    // it was taken from.
    const std::type_info* state;
    std::string name;
};

/// Each kind of segment that has a state, in the order of the types; the names are found once, for it takes a while.
static std::span<const SegmentKind> SegmentKinds() {
    // A local static is initialised once, even if two threads arrive together; the later one waits
    // until the list is complete.
    static const std::vector<SegmentKind> kinds = [] {
        std::vector<SegmentKind> found;
        for (const auto& [type, name] : Enumerators<SegmentType>()) {
            // Types without a default state are left out, so a file that names one is refused by
            // CreateSegmentOfKind.
            if (const auto segment = SegmentPersistentState::CreateDefault(type)) {
                const SegmentPersistentState& state = *segment;
                // Applied to a reference to a polymorphic class, typeid gives the class of the
                // object itself, not the base class.
                found.push_back({type, &typeid(state), ClassNameOf(state)});
            }
        }
        return found;
    }();
    return kinds;
}

static std::shared_ptr<SegmentPersistentState> CreateSegmentOfKind(SavedElement element, std::string_view kind) {
    const auto found = std::ranges::find(SegmentKinds(), kind, &SegmentKind::name);
    // Fail throws, so the iterator is valid below. A segment without the xsi:type attribute
    // arrives with an empty kind and is refused here too.
    if (found == SegmentKinds().end()) {
        element.Fail(fmt::format("\"{}\" is no kind of segment", kind));
    }
    return SegmentPersistentState::CreateDefault(found->type);
}

static std::string KindOf(const SegmentPersistentState& segment) {
    const std::type_info& type = typeid(segment);
    // Compares the type_info objects and not their addresses, which the language does not promise
    // to be the same for one class.
    const auto found =
        std::ranges::find_if(SegmentKinds(), [&](const SegmentKind& kind) { return *kind.state == type; });
    return found != SegmentKinds().end() ? found->name : ClassNameOf(segment);
}

// Saves a segment through a pointer to its base class, with the name of its real class in an
// attribute. Reading picks the class by that name and starts from a default state of it, so
// members missing in the file keep the defaults of that kind. Whatever the pointer held before is
// replaced.
static void Members(SavedElement element, std::shared_ptr<SegmentPersistentState>& segment) {
    if (!element.IsReading() && !segment) {
        element.Fail("the segment has no state");
    }
    std::string kind = segment ? KindOf(*segment) : "";
    // Has to come before the first child element, since XmlOutput takes attributes only while the
    // opening tag is unfinished.
    element.Attribute("xsi:type", kind);
    if (element.IsReading()) {
        segment = CreateSegmentOfKind(element, kind);
    }

    element("IsFirstLaunch", segment->IsFirstLaunch);
    // A cast gives null when the segment is of another class, so at most one branch runs. A
    // segment that fits none is saved with IsFirstLaunch and IsUnlocked alone, and a new class
    // with members of its own needs a branch here.
    if (auto* inbound = dynamic_cast<InboundSegmentPersistentState*>(segment.get())) {
        Members(element, *inbound);
    } else if (auto* station = dynamic_cast<TrainsSegmentPersistentState*>(segment.get())) {
        Members(element, *station);
    } else if (auto* centre = dynamic_cast<LogisticsCentrePersistentState*>(segment.get())) {
        Members(element, *centre);
    }
    // The flag is reached through a getter and a setter, so it travels by way of a local. When
    // reading, the setter is called after the segment's other members are in place.
    bool isUnlocked = segment->IsUnlocked();
    element("IsUnlocked", isUnlocked);
    if (element.IsReading()) {
        segment->SetIsUnlocked(isUnlocked);
    }
}

static void Members(SavedElement element, PlayfieldState& playfield) {
    element("SegmentStates", playfield.SegmentStates);
}

static void Members(SavedElement element, CurrencyState& balances) {
    saved::Ledger(element, "CurrenciesList", balances.State, [&](const saved::Currency& entry, bool isNew) {
        // A balance without a code, or with a code repeated in the same spelling, stops the whole
        // load: Fail throws, and Deserialize lets the exception through.
        if (!entry.hasCode || !isNew) {
            element.Fail(fmt::format("the code \"{}\" is missing or repeated", entry.amount.Code));
        }
        return true;
    });
}

static void Members(SavedElement element, IdleGainsState& gains) {
    saved::Ledger(element, "StateArray", gains.State, [](const saved::Currency& entry, bool isNew) {
        // Unlike in the balances, a repeated code does not stop the load here. The first amount
        // stays and the later one is logged and dropped: of 5 and then 7 under one spelling, 5 is
        // kept.
        if (!isNew) {
            Log::Error("IdleGainsState: Attempt to load currency in to dictionary with code {} that already exists. "
                       "This shouldn't happen.",
                       entry.amount.Code);
        }
        return isNew;
    });
    element("IdleTimeSpan", gains.AccumulatedIdleTime);
    // The name in the file differs from the member's: here it is the start of the idle time, not
    // the moment of the save.
    element.Timestamp("ModificationTime", gains.IdleStartTimestamp);
}

/// Where the saved game keeps the moment of its save.
constexpr std::string_view MetaElement = "MetaInformationState";
// IdleGainsState has an element of the same name, so a search of the text must stay inside
// MetaElement.
constexpr const char* ModificationElement = "ModificationTime";
/// Where it keeps the player's language.
constexpr const char* SettingsElement = "UserSettingsState";
constexpr const char* LanguageElement = "Language";

/// An attribute of the element, which readers that know nothing of it pass over, where a new element would be
/// unknown to those that check every member against the saved classes.
constexpr const char* SaveCountAttribute = "SaveCount";

/// Nothing unless it is a count of saves.
static std::optional<std::uint64_t> SaveCountOf(std::string_view text) {
    // Zero and below are refused because a SaveCount of 0 in the state stands for a game that is
    // not counted. So "12" gives 12, while "0" and "-3" give nothing.
    const std::optional<std::int64_t> count = ParseInteger(Trim(text));
    return count && *count > 0 ? std::optional(static_cast<std::uint64_t>(*count)) : std::nullopt;
}

static void Members(SavedElement element, MetaInformationState& meta) {
    // An uncounted state is written without the attribute. When reading, a missing attribute
    // arrives as an empty text, which is no count, and SaveCount becomes 0.
    if (element.IsReading() || meta.SaveCount > 0) {
        std::string count = fmt::to_string(meta.SaveCount);
        // Attributes go before the two timestamps, which are child elements and would finish the
        // opening tag.
        element.Attribute(SaveCountAttribute, count);
        if (element.IsReading()) {
            meta.SaveCount = SaveCountOf(count).value_or(0);
        }
    }
    element.Timestamp(ModificationElement, meta.ModificationTimestamp);
    element.Timestamp("CreationTime", meta.CreationTimestamp);
}

static void Members(SavedElement element, BoosterState& booster) {
    element("TimerState", booster.TimerState);
    element("Duration", booster.Duration);
    element("Multiplier", booster.Multiplier);
    element("BoosterType", booster.BoosterType);
}

static void Members(SavedElement element, BoostersStateCollection& collection) {
    element("States", collection.States);
}

static void Members(SavedElement element, BoostersPersistentState& boosters) {
    element("Collection", boosters.Collection);
}

static void Members(SavedElement element, UserSettingsState& settings) {
    element(LanguageElement, settings.Language);
    element("SfxEnabled", settings.SfxEnabled);
    element("MusicEnabled", settings.MusicEnabled);
    element("CameraMovement", settings.CameraMovement);
}

static void Members(SavedElement element, TutorialPersistentState& tutorial) {
    element("PassedTutorialStates", tutorial.PassedTutorialStates);
    element("TutorialState", tutorial.TutorialState);
    element("IsSpecialSlotTutorialPopupShown", tutorial.IsSpecialSlotTutorialPopupShown);
}

static void Members(SavedElement element, ReputationRewardsPersistentState& rewards) {
    element("ReceivedRewardsId", rewards.ReceivedRewardsId);
    element("UncollectedRewardsId", rewards.UncollectedRewardsId);
}

static void Members(SavedElement element, AdsStatisticsState& ads) {
    element("RewardVideosWatched", ads.RewardVideosWatched);
}

static void Members(SavedElement element, AnalyticState& analytics) {
    element("CratesProduced", analytics.CratesProduced);
    element("StorePageVisited", analytics.StorePageVisited);
}

static void Members(SavedElement element, DroneInventoryState& inventory) {
    element("DroneIdsInStock", inventory.DroneIdsInStock);
}

static void Members(SavedElement element, ObjectiveState& objective) {
    element("ObjectiveId", objective.ObjectiveId);
    element("CurrentValue", objective.CurrentValue);
    element("IsIntroduced", objective.IsIntroduced);
}

static void Members(SavedElement element, ObjectiveSystemState& objectives) {
    element("ObjectiveStates", objectives.ObjectiveStates);
    element("CompletedObjectiveIds", objectives.CompletedObjectiveIds);
    element("IsRewardedObjectivesFeatureUnlocked", objectives.IsRewardedObjectivesFeatureUnlocked);
}

static void Members(SavedElement element, GameState& game) {
    element("PlayfieldStates", game.PlayfieldStates);
    element("LastVisitedLocationIndex", game.LastVisitedLocationIndex);
    element("CurrencyState", game.CurrencyState);
    element("IdleGainsState", game.IdleGainsState);
    // The name is spelt out here, while SaveStampOf searches for MetaElement. A change to one
    // needs the same change to the other, or stamps are no longer found in the text.
    element("MetaInformationState", game.MetaInformationState);
    element("BoostersPersistentState", game.BoostersPersistentState);
    element(SettingsElement, game.UserSettingsState);
    element("GDPRState", game.GDPRState);
    element("TutorialState", game.TutorialState);
    element("TutorialPersistentState", game.TutorialPersistentState);
    element("ReputationRewardsPersistentState", game.ReputationRewardsPersistentState);
    element("AdsStatisticsState", game.AdsStatisticsState);
    element("AnalyticState", game.AnalyticState);
    element("DroneInventoryState", game.DroneInventoryState);
    element("ObjectiveSystemState", game.ObjectiveSystemState);
}

// Compares from the very first byte, so a blank or a byte order mark ahead of the declaration
// makes the answer no.
bool ProfileSerializerXml::CheckDataFormat(std::string_view text) const {
    return text.starts_with("<?xml");
}

// Looks for the opening of the root only. A text cut off further on passes here, and it is the
// parser in Deserialize that rejects it.
bool ProfileSerializerXml::CheckDataComplete(std::string_view text) const {
    return CheckDataFormat(text) && Contains(text, RootOpeningTag);
}

std::string ProfileSerializerXml::Serialize(const GameState& state) const {
    XmlOutput xml(ValidOpeningTag, Application::Current().IsEditor());
    xml.Open("GameState");
    // The segments carry xsi:type, and a namespace prefix has to be declared on the element that
    // uses it or on one around it.
    xml.Attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.Attribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    // Members takes a reference it may change, because the same functions read. The cast holds
    // only as long as they change the state under IsReading and nowhere else.
    Members(SavedElement(xml), const_cast<GameState&>(state));
    xml.Close();
    return std::move(xml).Take();
}

std::shared_ptr<GameState> ProfileSerializerXml::Deserialize(std::string_view text) const {
    // A text with a different declaration is cut so that it begins at the root, and nothing ahead
    // of the root reaches the parser. The offset in the error below then counts from the cut, not
    // from the start of the file.
    if (!text.starts_with(ValidOpeningTag) && Contains(text, RootOpeningTag)) {
        text.remove_prefix(text.find(RootOpeningTag));
    }
    pugi::xml_document document;
    // UTF-8 is forced because the declaration that Serialize writes names another encoding. The
    // whitespace flag keeps a text of blanks that is an element's only content; pugixml drops it
    // by default, and a saved string of one space would come back empty.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.child("GameState");
    if (!root) {
        throw std::runtime_error("The root element is not GameState");
    }

    auto state = std::make_shared<GameState>();
    // May throw halfway through. The state is still local then and is discarded, so the caller
    // never gets a game that is read in part.
    Members(SavedElement(root), *state);
    return state;
}

namespace {

/// The element's opening tag, up to its end, and what lies between it and the closing tag, if it is written plainly.
struct Plain {
    // Both members are views into the searched text and are valid only as long as it is. This one
    // starts right behind the element's name, so it opens with the blank before the first
    // attribute.
    std::string_view attributes;
    std::string_view inside;
};

// Pairs the first closing tag with the nearest opening tag before it. Take an element A with the
// attribute x="1" and the content b: its opening tag ends at 8 and its closing tag starts at 10,
// so attributes is the 6 characters from 2, and inside is the 1 character from 9.
std::optional<Plain> PlainElement(std::string_view text, std::string_view name) {
    // The closing tag is found first, by a search that skips along the locations before it rather than stop at
    // every tag, and the opening tag before it.
    const std::string opening = fmt::format("<{}", name);
    const std::string closing = fmt::format("</{}>", name);
    const auto found =
        std::search(text.begin(), text.end(), std::boyer_moore_horspool_searcher(closing.begin(), closing.end()));
    const std::size_t end =
        found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
    std::size_t start = end == std::string_view::npos ? end : text.rfind(opening, end);
    // The name has to end right behind the hit, or the hit belongs to a longer name: a search for
    // Language passes over LanguageId and goes on backwards.
    while (start != std::string_view::npos &&
           text.find_first_of("> \t\r\n", start + opening.size()) != start + opening.size()) {
        // Nothing lies before position 0, and start - 1 would wrap round to the largest size there
        // and search from the end again.
        start = start == 0 ? std::string_view::npos : text.rfind(opening, start - 1);
    }
    const std::size_t tagEnd = start == std::string_view::npos ? start : text.find('>', start);
    // Gives up if there is no opening tag, if it does not end before the closing tag, or if it
    // closes itself and so cannot belong to that closing tag.
    if (tagEnd == std::string_view::npos || tagEnd > end || text[tagEnd - 1] == '/') {
        return std::nullopt;
    }
    return Plain{text.substr(start + opening.size(), tagEnd - start - opening.size()),
                 text.substr(tagEnd + 1, end - tagEnd - 1)};
}

std::optional<std::string_view> PlainlyInside(std::string_view text, std::string_view name) {
    const std::optional<Plain> element = PlainElement(text, name);
    return element ? std::optional(element->inside) : std::nullopt;
}

/// The value of the attribute in an opening tag, if it is there.
std::optional<std::string_view> AttributeIn(std::string_view attributes, std::string_view name) {
    // A hit counts only where the name stands alone, with a blank or nothing before it and an
    // equals sign after it. For SaveCount, both OldSaveCount and SaveCountX are passed over. The
    // value is returned as written, with its entities undecoded.
    for (std::size_t at = attributes.find(name); at != std::string_view::npos; at = attributes.find(name, at + 1)) {
        const std::size_t equals = attributes.find_first_not_of(" \t\r\n", at + name.size());
        const std::size_t quote = equals == std::string_view::npos || attributes[equals] != '='
                                      ? std::string_view::npos
                                      : attributes.find_first_not_of(" \t\r\n", equals + 1);
        // The cast is needed because std::isspace is undefined for negative values, which a plain
        // char can have outside ASCII.
        const bool isWhole = at == 0 || std::isspace(static_cast<unsigned char>(attributes[at - 1]));
        if (isWhole && quote != std::string_view::npos && (attributes[quote] == '"' || attributes[quote] == '\'')) {
            // The value ends at the same kind of quote that opened it, so it may contain the other
            // kind.
            const std::size_t close = attributes.find(attributes[quote], quote + 1);
            if (close != std::string_view::npos) {
                return attributes.substr(quote + 1, close - quote - 1);
            }
        }
    }
    return std::nullopt;
}

std::optional<Ticks> SetMoment(std::optional<Ticks> moment) {
    // The first tick of EarliestSave still counts as set; anything before it becomes nothing.
    return moment && *moment >= EarliestSave.ToTicks() ? moment : std::nullopt;
}

} // namespace

// Gives nothing only if the meta element cannot be found. If it is found, there is a stamp, though
// its count, its moment or both may be empty.
std::optional<SaveStamp> SaveStampOf(std::string_view xml) {
    const std::optional<Plain> meta = PlainElement(xml, MetaElement);
    if (!meta) {
        return std::nullopt;
    }
    const std::optional<std::string_view> count = AttributeIn(meta->attributes, SaveCountAttribute);
    const std::optional<std::string_view> moment = PlainlyInside(meta->inside, ModificationElement);
    return SaveStamp{count ? SaveCountOf(*count) : std::nullopt,
                     SetMoment(moment ? ParseTimestamp(Trim(*moment)) : std::nullopt)};
}

// A moment that could not be parsed was replaced by the time of reading in
// SavedElement::Timestamp. For such a file this moment differs from that of the other overload,
// which leaves it empty.
SaveStamp SaveStampOf(const GameState& state) {
    const MetaInformationState& meta = state.MetaInformationState;
    return {meta.SaveCount > 0 ? std::optional(meta.SaveCount) : std::nullopt, SetMoment(meta.ModificationTimestamp)};
}

std::optional<Language> SavedLanguageOf(std::string_view xml) {
    const std::optional<std::string_view> settings = PlainlyInside(xml, SettingsElement);
    // Searched within the settings only, since PlainElement takes the first closing tag of that
    // name in whatever text it is given.
    const std::optional<std::string_view> language =
        settings ? PlainlyInside(*settings, LanguageElement) : std::nullopt;
    return language ? ParseEnum<Language>(Trim(*language)) : std::nullopt;
}

} // namespace quayvale::state

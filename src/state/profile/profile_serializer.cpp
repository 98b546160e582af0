#include "state/profile/profile_serializer.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "state/model/game_state.h"
#include "state/profile/saved_element.h"
#include "state/profile/time_texts.h"

#include <algorithm>
#include <sstream>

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

static void Members(SavedElement element, Currency& currency) {
    element("_code", currency.amount.Code);
    element("Code", currency.amount.Code);
    element("Value", currency.amount.Value);
    if (element.IsReading()) {
        currency.hasCode = element.Has("_code") || element.Has("Code");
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
    if (!element.IsReading()) {
        return;
    }
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const bool isNew = ledger.Find(entry->amount.Code) == nullptr;
        const bool isSpeltBefore =
            std::ranges::find(entries.begin(), entry, entry->storedCode, &Currency::storedCode) != entry;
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

static std::shared_ptr<SegmentPersistentState> CreateSegmentOfKind(SavedElement element, std::string_view kind) {
    for (const auto& [type, name] : Enumerators<SegmentType>()) {
        if (auto segment = SegmentPersistentState::CreateDefault(type); segment && ClassNameOf(*segment) == kind) {
            return segment;
        }
    }
    element.Fail(fmt::format("\"{}\" is no kind of segment", kind));
}

static void Members(SavedElement element, std::shared_ptr<SegmentPersistentState>& segment) {
    if (!element.IsReading() && !segment) {
        element.Fail("the segment has no state");
    }
    std::string kind = segment ? ClassNameOf(*segment) : "";
    element.Attribute("xsi:type", kind);
    if (element.IsReading()) {
        segment = CreateSegmentOfKind(element, kind);
    }

    element("IsFirstLaunch", segment->IsFirstLaunch);
    if (auto* inbound = dynamic_cast<InboundSegmentPersistentState*>(segment.get())) {
        Members(element, *inbound);
    } else if (auto* station = dynamic_cast<TrainsSegmentPersistentState*>(segment.get())) {
        Members(element, *station);
    } else if (auto* centre = dynamic_cast<LogisticsCentrePersistentState*>(segment.get())) {
        Members(element, *centre);
    }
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
        if (!entry.hasCode || !isNew) {
            element.Fail(fmt::format("the code \"{}\" is missing or repeated", entry.amount.Code));
        }
        return true;
    });
}

static void Members(SavedElement element, IdleGainsState& gains) {
    saved::Ledger(element, "StateArray", gains.State, [](const saved::Currency& entry, bool isNew) {
        if (!isNew) {
            Log::Error("IdleGainsState: Attempt to load currency in to dictionary with code {} that already exists. "
                       "This shouldn't happen.",
                       entry.amount.Code);
        }
        return isNew;
    });
    element("IdleTimeSpan", gains.AccumulatedIdleTime);
    element.Timestamp("ModificationTime", gains.IdleStartTimestamp);
}

/// Where the saved game keeps the moment of its save.
constexpr std::string_view MetaElement = "MetaInformationState";
constexpr const char* ModificationElement = "ModificationTime";
/// Where it keeps the player's language.
constexpr const char* SettingsElement = "UserSettingsState";
constexpr const char* LanguageElement = "Language";

static void Members(SavedElement element, MetaInformationState& meta) {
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

bool ProfileSerializerXml::CheckDataFormat(std::string_view text) const {
    return text.starts_with("<?xml");
}

bool ProfileSerializerXml::CheckDataComplete(std::string_view text) const {
    return CheckDataFormat(text) && Contains(text, RootOpeningTag);
}

std::string ProfileSerializerXml::Serialize(const GameState& state) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GameState");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    Members(SavedElement(root, SavedElement::Direction::Write), const_cast<GameState&>(state));

    const bool isIndented = Application::Current().IsEditor();
    std::ostringstream text;
    text << ValidOpeningTag << (isIndented ? "\n" : "");
    root.print(text, "  ", isIndented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return std::move(text).str();
}

std::shared_ptr<GameState> ProfileSerializerXml::Deserialize(std::string_view text) const {
    if (!text.starts_with(ValidOpeningTag) && Contains(text, RootOpeningTag)) {
        text.remove_prefix(text.find(RootOpeningTag));
    }
    pugi::xml_document document;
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
    Members(SavedElement(root, SavedElement::Direction::Read), *state);
    return state;
}

namespace {

/// What lies between the element's opening and closing tags, if it is written plainly.
std::optional<std::string_view> PlainlyInside(std::string_view text, std::string_view name) {
    const std::string opening = fmt::format("<{}>", name);
    const std::size_t start = text.find(opening);
    const std::size_t end = text.find(fmt::format("</{}>", name), start);
    if (start == std::string_view::npos || end == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(start + opening.size(), end - start - opening.size());
}

} // namespace

std::optional<Ticks> SavedMomentOf(std::string_view xml) {
    const std::optional<std::string_view> meta = PlainlyInside(xml, MetaElement);
    const std::optional<std::string_view> moment = meta ? PlainlyInside(*meta, ModificationElement) : std::nullopt;
    return moment ? ParseTimestamp(Trim(*moment)) : std::nullopt;
}

std::optional<Language> SavedLanguageOf(std::string_view xml) {
    const std::optional<std::string_view> settings = PlainlyInside(xml, SettingsElement);
    const std::optional<std::string_view> language =
        settings ? PlainlyInside(*settings, LanguageElement) : std::nullopt;
    return language ? ParseEnum<Language>(Trim(*language)) : std::nullopt;
}

} // namespace quayvale::state

#pragma once

#include "engine/core/enum.h"

// The enumerations that the profile and the sheets spell out by name. Renaming a value breaks both.

namespace quayvale::state {

BOOST_DEFINE_ENUM_CLASS(SegmentType, None, Trucks, Trains, SalesOffice, Hotel, RestaurantBuilding, Harbor, Park,
                        Airport, ResearchLab, LogisticsCentre, Teaser, TypeCount)

BOOST_DEFINE_ENUM_CLASS(SegmentObjectType, None, TruckVehicle, TruckConveyor, TruckCrane, TruckDrone, TruckSpecialSlot,
                        TrainVehicle, TrainConveyor, TrainCrane, TrainDrone, LogisticProducingPlatform,
                        LogisticContainerCrane, LogisticCargoStorage, LogisticBoxCrane, HarborVehicle, HarborConveyor,
                        HarborCrane, HarborDrone, HarborSpecialSlot)

constexpr int ToID(SegmentType type) {
    return static_cast<int>(type);
}

constexpr int ToID(SegmentObjectType type) {
    return static_cast<int>(type);
}

BOOST_DEFINE_ENUM_CLASS(DeliveryPhase, None, WaitingForParkingSlot, Arriving, Parked, Departure, OffSite, TypeCount,
                        Acceleration)

/// Who moves a piece of cargo: the player's finger or a machine.
BOOST_DEFINE_ENUM_CLASS(DragType, None, Manual, Automatic)

BOOST_DEFINE_ENUM_CLASS(TutorialState, None, CargoDrag, LanePurchase, SecondLaneCargoDrag, TruckUpgrade,
                        ConveyorUpgrade, ThirdLanePurchase, SpecialTrucks, MarkedCargoDrag, MajorLevelUpgrade,
                        SpecialTruckBonus, ProfitBooster, CranePurchase, LogisticUnlock, DronePurchase, LogisticDrag,
                        LogisticToConveyor, LogisticUpgrade, LogisticNewSlot, TrainUnlock, LoadingTrain,
                        EarningReputation, ReputationScreen, CompanyReputation, SingleReward, CompositeReward,
                        ReputationInfo, TrainConveyor, ProgressionBrieffing, SwitchLocation, Completed, TypeCount)

BOOST_DEFINE_ENUM_CLASS(Language, None, English, German, Spanish, French, Turkish, Italian, Polish, Brazilian, Hindi,
                        Russian, Dutch, Chinese, Japanese, Korean, Danish, Swedish, TypeCount)

BOOST_DEFINE_ENUM_CLASS(CameraMovementState, None, Free, Swipe)

// The lower-case names of the next two are only ever read, from profiles that hold them.

/// The player's answer about personalised ads; `None` until asked.
enum class GDPRState { None, none = None, Accepted, Declined };
BOOST_DESCRIBE_ENUM(GDPRState, None, none, Accepted, Declined)

enum class BoosterType {
    None,
    none = None,
    SoftCurrency,
    softCurrency = SoftCurrency,
    HardCurrency,
    hardCurrency = HardCurrency,
    MarkedCargoChance,
    markedCargoChance = MarkedCargoChance,
    RainbowBooster,
    rainbowBooster = RainbowBooster,
};
BOOST_DESCRIBE_ENUM(BoosterType, None, none, SoftCurrency, softCurrency, HardCurrency, hardCurrency, MarkedCargoChance,
                    markedCargoChance, RainbowBooster, rainbowBooster)

} // namespace quayvale::state

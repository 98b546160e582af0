"""The layout of the three locations and the sheet of every segment in them.

A segment is one design at some scale: all that it earns is multiplied by its `pay`, and all that it costs by its
`price`. docs/content.md has the rules that the figures must keep.
"""

from collections import Counter
from dataclasses import dataclass

import sheet
from sheet import Levels, coins, gems

COLOURS = ["Blue", "Red", "Green", "Yellow"]
CRATES = [f"Crate{colour}" for colour in COLOURS]
CONTAINERS = [f"Container{colour}" for colour in COLOURS]
COMPANIES = ["CA", "CB", "CC", "CD"]


@dataclass
class Segment:
    kind: str
    pay: float = 1
    price: float = 1
    # The kind of segment that must be completed first, and how many of them.
    after: tuple = ("Trucks", 0)
    reputation_reward: str = "none"


@dataclass
class Location:
    name: str
    # What its trains earn in reputation, against those of the first location.
    renown: int
    segments: list


LOCATIONS = [
    Location("CloverVale", 1, [
        Segment("Trucks"),
        Segment("LogisticsCentre", after=("Trucks", 1)),
        Segment("Trains", after=("LogisticsCentre", 1)),
        Segment("Teaser"),
    ]),
    Location("AmberBay", 5, [
        Segment("Trucks", 25, 120, reputation_reward="UnlockLocation2"),
        Segment("Harbor", 90, 900, after=("Trucks", 1)),
        Segment("LogisticsCentre", 120, 1_500, after=("Harbor", 1)),
        Segment("Trains", 120, 1_500, after=("LogisticsCentre", 1)),
    ]),
    Location("FrostPeak", 25, [
        Segment("Trucks", 2_500, 60_000, reputation_reward="UnlockLocation3"),
        Segment("Trucks", 9_000, 500_000, after=("Trucks", 1)),
        Segment("Trucks", 30_000, 4_000_000, after=("Trucks", 2)),
        Segment("LogisticsCentre", 30_000, 4_000_000, after=("Trucks", 2)),
        Segment("Trains", 30_000, 4_000_000, after=("LogisticsCentre", 1)),
        Segment("Teaser"),
    ]),
]


def crane(segment, unlock, first_upgrade, kind="DefaultCrane", prefix="Crane", count=1):
    levels = Levels(5, 10, 10, 15)
    columns = {
        "ModelCount": count,
        "UpdateLevel": levels.names(),
        "UpdateCost": levels.prices(first_upgrade * segment.price, 1.32),
        "UnlockCost": [coins(unlock * segment.price * 4**index) for index in range(count)],
        "LevelIdleGain": levels.earnings(10 * segment.pay, 1.12),
        "IdleGainMultiplier": levels.glide(1.0, 3.0),
        "Type": kind,
        "MoveSpeed": levels.glide(6.0, 18.0),
        "ArrowMoveSpeed": levels.glide(9.0, 26.0),
        "ArmMoveSpeed": levels.glide(9.0, 26.0),
        "TowerRotatingSpeed": levels.glide(90.0, 270.0),
        "IsUpdatingReceivability": segment.kind in ("Trains", "LogisticsCentre"),
    }
    return {prefix + key: column for key, column in columns.items()} | {"CraneIsDisabled": False}


def drone(segment, unlock, reward):
    """A drone's flying, scanning and earning abilities exist only through these rows."""
    kinds = sheet.read("Drones_Config")

    def gain(kind, ability):
        return 1 + 0.25 * int(kind["DroneStars"]) if kind["DroneSpecialAbility"] == ability else 1.0

    return {
        "DroneModelCount": 1,
        "DroneUnlockCost": coins(unlock * segment.price),
        "DroneType": [kind["DroneId"] for kind in kinds],
        "DroneMovingSpeed": [6 * gain(kind, "FlyingSpeed") for kind in kinds],
        "DroneScanningTime": [2 / gain(kind, "ScanningTime") for kind in kinds],
        "DroneScanningReward": [coins(reward * segment.pay * gain(kind, "SCEarning")) for kind in kinds],
    }


def dock(segment):
    """What a truck yard and a harbor have in common."""
    conveyor = Levels(4, 8, 12, 16)
    special = Levels(3, 3, 4)
    return {
        "CargoManualDragBonus": coins(2 * segment.pay),
        "CargoReceiverModelCount": len(CRATES),
        "CargoReceiverReceivesCargoType": CRATES,
        "CargoReceiverUpdateLevel": conveyor.names(),
        "CargoReceiverUpgradeCost": conveyor.prices(35 * segment.price, 1.35),
        "CargoReceiverConsumptionDuration": conveyor.glide(5.0, 1.5),
        "CargoReceiverConsumptionBeforeNext": conveyor.by_major(0.5, 0.45, 0.4, 0.35),
        "CargoReceiverModelVariant": conveyor.by_major(0, 1, 2, 3),
        "SpecialSlotModelCount": 1,
        "SpecialSlotCanBeUpgraded": True,
        "CurrencySpecialCargoUnlock": coins(100 * segment.price),
        "CurrencySpecialCargoReword": [gems(amount) for amount in special.by_major(1, 2, 3)],
        "SpecialCargoLevel": special.names(),
        "SpecialCargoLevelCost": special.prices(2_000 * segment.price, 3.5),
        "SpecialCargoCargoConsumingDuration": special.glide(4.0, 1.5),
        "SpecialCargoBonusTrigger": 5,
        "SpecialCargoBonusTime": 60,
        "SpecialCargoBonus": 2,
    } | crane(segment, unlock=400, first_upgrade=150) | drone(segment, unlock=1_800, reward=10)


def vehicles(segment, levels, slot_prices, first_upgrade, value, durations):
    """The slots and the level table of trucks, ships or trains. Durations are for arriving, leaving and staying away."""
    arrive, depart, away = durations
    return {
        "VehicleModelCount": len(slot_prices),
        "VehicleSlotIsUnlockedTogether": segment.kind == "Trains",
        "VehicleSlotUnlockCost": [coins(price * segment.price) for price in slot_prices],
        "VehicleLevel": levels.names(),
        "VehicleLevelCost": levels.prices(first_upgrade * segment.price, 1.2),
        "VehicleCargoValueBonus": levels.earnings(value * segment.pay, 1.06, leap=1.4),
        "VehicleLevelIdleGain": levels.earnings(2 * value * segment.pay, 1.06, leap=1.5),
        "VehicleDeliveryArriveDuration": levels.glide(arrive, arrive * 0.65),
        "VehicleDeliveryDepartDuration": levels.glide(depart, depart * 0.45),
        "VehicleDeliveryOffSiteDuration": levels.glide(away, away * 0.3),
    }


def trucks(segment, _location):
    levels = Levels(4, 6, 10, 10, 15, 15, 20, 20)
    return vehicles(segment, levels, [0, 15, 70, 550, 1_100], first_upgrade=25, value=4, durations=(3.5, 4.0, 1.5)) | {
        "VehicleCargoCapacity": levels.by_major(2, 3, 3, 3, 4, 4, 5),
        "VehicleLevelEngineView": levels.by_major(0, 1, 1, 2, 2, 3),
    } | dock(segment)


def harbor(segment, _location):
    levels = Levels(5, 10, 10, 15, 20, 20, 20)
    return vehicles(segment, levels, [0, 120, 700], first_upgrade=40, value=6, durations=(7.0, 7.0, 3.0)) | {
        "VehicleCargoCapacity": levels.by_major(4, 4, 6, 6, 8),
        "VehicleLevelEngineView": levels.by_major(0, 0, 1),
    } | dock(segment)


def trains(segment, location):
    levels = Levels(5, 10, 15, 20, 25, 25)
    belt = Levels(4, 4, 6, 6, 10, 10)
    return vehicles(segment, levels, [1_500] * 4, first_upgrade=900, value=120, durations=(5.0, 6.0, 4.0)) | {
        "VehicleCompanyType": COMPANIES,
        "VehicleCargoCapacity": levels.by_major(1, 2, 3, 4),
        "VehicleReputationReward": levels.rising(10 * location.renown, 1.03, leap=1.5),
        "VehicleIdleReputationValue": [amount * location.renown for amount in levels.by_major(1, 2, 3, 5, 8, 12)],
        "CargoManualDragBonus": coins(20 * segment.pay),
        "CargoReceiverCreatesCargoType": CONTAINERS,
        "CargoConveyorCreateCargoIndependently": True,
        "CargoConveyorUpdateLevel": belt.names(),
        "CargoConveyorUpgradeCost": belt.prices(1_200 * segment.price, 1.35),
        "CargoConveyorProvidersCount": belt.by_major(1, 1, 2, 2, 3, 3),
        "CargoConveyorSectionsCount": belt.by_major(3, 4, 5, 6, 7, 8),
        "CargoConveyorSpawnDuration": belt.by_major(8, 7, 7, 6, 6, 5),
        "OneTickTime": belt.glide(2.4, 1.2),
    } | crane(segment, unlock=9_000, first_upgrade=2_500) | drone(segment, unlock=15_000, reward=60)


def logistics_centre(segment, _location):
    storage = Levels(4, 4, 5)
    return {
        "ReceiverModelCount": len(CRATES),
        "ReceiverCargoType": CRATES,
        "ReceiverUpdateLevel": storage.names(),
        "ReceiverUpgradeCost": storage.prices(800 * segment.price, 1.9),
        "ReceiverCargoPositions": [12 + row for row in range(len(storage.rows))],
        "ReceiverModelVariant": storage.by_major(0, 1, 2),
        "ProviderModelCount": 2,
        "ProviderRequiredCargoCount": 4,
        "ProviderCargoType": CONTAINERS,
        "ProviderLoadingDurationSeconds": 3,
        "ProviderUnlockCurrency": [coins(price * segment.price) for price in (900, 2_000)],
        "ProviderCargoRewardPlatformBonus": coins(15 * segment.pay),
        "ProviderCargoRewardManualBonus": coins(8 * segment.pay),
        "TransferConveyorModelCount": 1,
        "TransferConveyorSlotsCount": 5,
        "TransferConveyorOneStepDuration": 2,
        "TransferConveyorIssueCargoCount": 4,
        "TransferRewardCurrency": coins(90 * segment.pay),
        "TransferManualRewardCurrency": coins(30 * segment.pay),
        "CraneTimeAddEntryMaxDurationHours": 12,
        "CraneTimeAddEntryType": ["SoftCurrency", "HardCurrency", "Free"],
        "CraneTimeAddEntryOneDurationMinutes": [30, 240, 120],
        "CraneTimeAddEntryPrice": [coins(1_500 * segment.price), gems(10), coins(0)],
    } | crane(segment, 6_000, 1_800, "LogisticsBoxCrane") | crane(
        segment, 7_500, 2_000, "LogisticsContainerCrane", prefix="ContainerCrane", count=2)


# For each kind of segment: its columns, and the key under which its sheet names the location's view of it.
KINDS = {
    "Trucks": (trucks, "SegmentTrucksSegmentPrefab"),
    "Harbor": (harbor, "SegmentTrucksSegmentPrefab"),
    "Trains": (trains, "SegmentTrucksSegmentPrefab"),
    "LogisticsCentre": (logistics_centre, "SegmentLogisticsCentreSegmentPrefab"),
}


def layout(segments, indices):
    return {
        "MetaDataSegmentIndex": indices,
        "LocationSegmentType": [segment.kind for segment in segments],
        "SpawnConditionsSegmentType": ["Trucks"] * len(segments),
        "SpawnConditionsUnlocked": [0] * len(segments),
        "SpawnConditionsCompleted": [0] * len(segments),
        "UnlockConditionsSegmentType": [segment.after[0] for segment in segments],
        "UnlockConditionsUnlocked": [segment.after[1] for segment in segments],
        "UnlockConditionsCompleted": [segment.after[1] for segment in segments],
        "UnlockConditionsReputation": [segment.reputation_reward for segment in segments],
    }


def sheets():
    for location_index, location in enumerate(LOCATIONS):
        place = {"MetaDataLocationIndex": location_index}
        counts = Counter()
        indices = []
        for segment in location.segments:
            indices.append(counts[segment.kind])
            counts[segment.kind] += 1
            columns = place | {"MetaDataSegmentIndex": indices[-1]}
            if segment.kind in KINDS:
                design, view_key = KINDS[segment.kind]
                columns |= {view_key: f"Segment_View_{segment.kind}_{location.name}"} | design(segment, location)
            yield f"Segment_{segment.kind}_Config_{location.name}_{indices[-1]}", columns
        yield f"Location_Config_{location.name}", place | layout(location.segments, indices)

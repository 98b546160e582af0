"""The sheets of goals and rewards: objectives, reputation milestones and the bundles that they pay.

A reputation reward's row is its id in saved profiles. Once the game has shipped, add milestones only at the end.
"""

COMPANIES = ("CA", "CB", "CC", "CD")
NOTHING = "-"

bundles = {}


# A bundle row is (code, amount, type of its line in the notice, type of its short label).
def coins(minutes):
    return "SC", minutes, "IdleTime", "IdleTime"


def gems(amount):
    return "HC", amount, "ValueAndIcon", "ValueOnly"


def drone(kind):
    return kind, 1, "Drone", "Reward_Label_Drone"


def location(number):
    """Pays nothing: it gives the card its picture and the notice its first line."""
    return f"Location{number}", 0, f"Reward_Line_Location{number}", f"Reward_Label_Location{number}"


def bundle(*rows, name=None):
    name = name or "_".join(f"{code}{amount}" if code in ("SC", "HC") else code for code, amount, *_ in rows)
    bundles[name] = rows
    return name


# For each location, its milestones: a threshold with one bundle for each company, or with one that all four share.
MILESTONES = [
    [
        (10, [bundle(coins(3)), bundle(gems(5)), bundle(coins(3)), bundle(gems(5))]),
        (40, [bundle(drone("Swif1")), bundle(coins(5)), bundle(drone("Coin1")), bundle(coins(5))]),
        (80, [bundle(gems(10)), bundle(drone("Scan1")), bundle(gems(10)), bundle(drone("Swif1"))]),
        (150, bundle(location(2), gems(25), name="UnlockLocation2")),
    ],
    [
        (400, [bundle(coins(10)), bundle(drone("Coin1")), bundle(coins(10)), bundle(drone("Gems1"))]),
        (1_000, [bundle(drone("Scan1")), bundle(gems(15)), bundle(drone("Gems1")), bundle(gems(15))]),
        (2_000, bundle(gems(50), coins(30), name="AllCompanies1")),
        (3_500, [bundle(gems(20)), bundle(coins(30)), bundle(drone("Swif2")), bundle(coins(30))]),
        (5_500, [bundle(drone("Coin2")), bundle(drone("Scan2")), bundle(coins(45)), bundle(gems(25))]),
        (8_000, bundle(location(3), gems(75), name="UnlockLocation3")),
    ],
    [
        (30_000, [bundle(coins(60)), bundle(gems(30)), bundle(drone("Gems2")), bundle(coins(60))]),
        (55_000, [bundle(gems(35)), bundle(drone("Swif2")), bundle(coins(75)), bundle(drone("Coin2"))]),
        (100_000, [bundle(drone("Gems2")), bundle(coins(90)), bundle(gems(40)), bundle(drone("Scan2"))]),
        (180_000, bundle(gems(150), coins(120), name="AllCompanies2")),
        (300_000, [bundle(coins(120)), bundle(gems(50)), bundle(coins(120)), bundle(gems(50))]),
        (500_000, [bundle(drone("Swif3")), bundle(drone("Coin3")), bundle(drone("Scan3")), bundle(drone("Gems3"))]),
        (900_000, [bundle(gems(75)), bundle(coins(240)), bundle(gems(75)), bundle(coins(240))]),
        (1_500_000, bundle(gems(500), coins(480), name="AllCompanies3")),
    ],
]
LOCATION_KEYS = ["FirstLocation", "UnlockLocation2", "UnlockLocation3"]

bundle(gems(5), name="HcSponsor")
GIFTS = [bundle(gems(10)), bundle(coins(20)), bundle(drone("Swif1")), bundle(drone("Coin1"))]


def goal(name, kind, icon, reward, **targets):
    return {"id": name, "kind": kind, "icon": icon, "reward": reward, "shown": "InMenu", **targets}


def unlock(name, icon, entity, reward):
    return goal(name, "UnlockEntity", icon, reward, entity=entity, amount=1)


def upgrade(name, icon, entity, count, level, reward):
    """The level is the one that the upgrade screen shows."""
    return goal(name, "UpgradeEntity", icon, reward, entity=entity, amount=count, level=f"{level - 1}:0")


def deliver(name, icon, cargo, segment, amount, reward, drag="None"):
    return goal(name, "Cargo", icon, reward, cargo=cargo, segment=segment, amount=amount, drag=drag)


def save_up(name, amount, reward):
    return goal(name, "Currency", "None", reward, currency=f"{amount}SC")


def lesson(objective):
    return {**objective, "shown": "TutorialHUD"}


YARD1, CENTRE1, STATION1 = "Location1.TruckSegment1.", "Location1.LogisticCentre1.", "Location1.TrainSegment1."
YARD2, HARBOR2 = "Location2.TruckSegment1.", "Location2.HarborSegment1."
CENTRE2, STATION2 = "Location2.LogisticCentre1.", "Location2.TrainSegment1."
YARD3, CENTRE3, STATION3 = "Location3.TruckSegment1.", "Location3.LogisticCentre1.", "Location3.TrainSegment1."

# The tutorial starts the first objective of each chain by its id. The last three chains then run side by side in the
# menu: building, upgrading and hauling. An objective whose segment is not placed when it starts pays at once.
CHAINS = [
    [lesson(unlock("3", "None", YARD1 + "VehicleSlot3", NOTHING))],
    [lesson(unlock("4", "None", YARD1 + "SpecialSlot", NOTHING))],
    [lesson(unlock("2", "None", YARD1 + "Crane", NOTHING))],
    [
        lesson(unlock("unlockLC", "None", CENTRE1 + "ProducingPlatform1", NOTHING)),
        unlock("ValePlatform2", "LogisticCentre", CENTRE1 + "ProducingPlatform2", bundle(coins(3))),
        unlock("ValeTracks", "Trains", STATION1 + "VehicleSlot1", bundle(gems(5))),
        unlock("ValeDrone", "Trucks", YARD1 + "Drone", bundle(drone("Scan1"))),
        unlock("ValeStationCrane", "Cranes", STATION1 + "Crane", bundle(coins(5))),
        unlock("BayLane3", "Trucks", YARD2 + "VehicleSlot3", bundle(coins(5))),
        unlock("BayBerth2", "Ships", HARBOR2 + "VehicleSlot2", bundle(gems(10))),
        unlock("BayCrane", "Cranes", HARBOR2 + "Crane", bundle(coins(10))),
        unlock("BayPlatform1", "LogisticCentre", CENTRE2 + "ProducingPlatform1", bundle(drone("Coin1"))),
        unlock("BayTracks", "Trains", STATION2 + "VehicleSlot1", bundle(gems(25))),
        unlock("PeakLane3", "Trucks", YARD3 + "VehicleSlot3", bundle(coins(30))),
        unlock("PeakCrane", "Cranes", YARD3 + "Crane", bundle(drone("Swif2"))),
        unlock("PeakPlatform2", "LogisticCentre", CENTRE3 + "ProducingPlatform2", bundle(gems(40))),
        unlock("PeakTracks", "Trains", STATION3 + "VehicleSlot1", bundle(gems(100))),
    ],
    [
        upgrade("UpgradeTruck1", "Trucks", YARD1 + "TruckVehicle", 5, 2, bundle(gems(5))),
        upgrade("ValeConveyors", "Trucks", YARD1 + "CargoReceiverConveyor", 4, 2, bundle(coins(5))),
        upgrade("ValeCrane", "Cranes", YARD1 + "Crane", 1, 2, bundle(drone("Swif1"))),
        upgrade("ValeTrains", "Trains", STATION1 + "TrainVehicle", 4, 2, bundle(gems(10))),
        upgrade("ValeTrucks", "Trucks", YARD1 + "TruckVehicle", 5, 3, bundle(coins(15))),
        upgrade("BayShips", "Ships", HARBOR2 + "TruckVehicle", 3, 2, bundle(gems(20))),
        upgrade("BayStorages", "LogisticCentre", CENTRE2 + "CargoStorage", 4, 2, bundle(drone("Gems1"))),
        upgrade("BayTrains", "Trains", STATION2 + "TrainVehicle", 4, 3, bundle(coins(60))),
        upgrade("PeakTrucks", "Trucks", YARD3 + "TruckVehicle", 5, 3, bundle(gems(50))),
        upgrade("PeakTrains", "Trains", STATION3 + "TrainVehicle", 4, 4, bundle(drone("Coin3"))),
    ],
    [
        lesson(deliver("LCDragCargo", "LogisticCentre", "Container", "LogisticsCentre", 3, NOTHING, drag="Manual")),
        deliver("LoadTrains1", "Trains", "Container", "Trains", 5, bundle(coins(3))),
        deliver("Unload1", "Trucks", "Crate", "Trucks", 150, bundle(gems(5))),
        deliver("Pack1", "LogisticCentre", "Container", "LogisticsCentre", 40, bundle(drone("Gems1"))),
        deliver("LoadTrains2", "Trains", "Container", "Trains", 100, bundle(coins(20))),
        save_up("Savings1", 1_000_000, bundle(gems(15))),
        deliver("Unload2", "Ships", "Crate", "Harbor", 1500, bundle(drone("Scan2"))),
        deliver("Pack2", "LogisticCentre", "Container", "LogisticsCentre", 500, bundle(gems(30))),
        deliver("LoadTrains3", "Trains", "Container", "Trains", 1000, bundle(coins(120))),
        deliver("Unload3", "Cranes", "Crate", "Trucks", 10000, bundle(gems(100))),
    ],
]


def objectives():
    rows = []
    for chain in CHAINS:
        successors = [f"objective_{objective['id']}" for objective in chain[1:]] + [NOTHING]
        rows += [objective | {"next": successor} for objective, successor in zip(chain, successors)]

    def column(field, filler=None):
        return [row.get(field, filler) for row in rows]

    return {
        "ObjectiveId": [f"objective_{name}" for name in column("id")],
        "ObjectiveNextId": column("next"),
        "ObjectiveDescriptionKey": [f"Objective_{name}" for name in column("id")],
        "ObjectiveType": column("kind"),
        "ObjectiveDisplayingType": column("shown"),
        "ObjectiveIconType": column("icon"),
        "ObjectiveRewardBundle": column("reward"),
        "ObjectiveTargetCurrency": column("currency", "0SC"),
        "ObjectiveTargetEntity": column("entity", NOTHING),
        "ObjectiveTargetAmount": column("amount", 0),
        "ObjectiveCargoType": column("cargo", NOTHING),
        "ObjectiveCargoLocation": column("segment", "None"),
        "ObjectiveCargoDragType": column("drag", "None"),
        "ObjectiveTargetUpgradeLevel": column("level", "0:0"),
    }


def reputation():
    steps = [step for steps in MILESTONES for step in steps]
    rows = [(threshold, company, paid if isinstance(paid, str) else paid[index])
            for threshold, paid in steps for index, company in enumerate(COMPANIES)]
    thresholds, companies, types = map(list, zip(*rows))
    ends = [steps[-1][0] for steps in MILESTONES]
    return {
        "ReputationForRewardValue": thresholds,
        "ReputationForRewardCompany": companies,
        "ReputationRewardType": types,
        "ReputationRewardAmount": [1] * len(rows),
        "ReputationCompositeRewardType": [paid for _, paid in steps if isinstance(paid, str)],
        "LocationReputationMin": [0, *ends[:-1]],
        "LocationReputationMax": ends,
        "ReputationTypeForLocationCompletion": LOCATION_KEYS,
    }


def rewards():
    rows = [(name, *row) for name, rows in bundles.items() for row in rows]
    names, codes, amounts, lines, labels = map(list, zip(*rows))
    return {
        "RewardBundleCode": names,
        "RewardCode": codes,
        "RewardAmount": amounts,
        "RewardDescriptionLocaKey": [NOTHING] * len(rows),
        "RewardDescriptionType": lines,
        "RewardShortDescriptionType": labels,
        "AdIncentiveReward": GIFTS,
    }


def sheets():
    yield "Objectives_Config", objectives()
    yield "Reputation_Config", reputation()
    yield "Rewards_Config", rewards()

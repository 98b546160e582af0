"""The catalogue of drones: four families, in each of which two of a kind fuse into one with a star more."""

FAMILIES = {"Swif": "FlyingSpeed", "Scan": "ScanningTime", "Coin": "SCEarning", "Gems": "ToolsFinding"}
MOST_STARS = 5
# A blank cell would end its column.
NOTHING = "-"


def row(kind, family, stars, ability="None", amount=0, percent=0):
    fuses = 0 < stars < MOST_STARS
    return {
        "DroneId": kind,
        "DroneCanBeFuzedWith": kind if fuses else NOTHING,
        "DroneFuzedResultId": f"{family}{stars + 1}" if fuses else NOTHING,
        "DroneStars": stars,
        "DroneNameLocaKey": f"Drone_{family}_Name",
        "DroneDescriptionLocaKey": f"Drone_{family}_Description",
        "DroneViewName": f"Drone{family}",
        "DroneSpecialAbility": ability,
        "DroneSpecialAbilityParameter1": amount,
        "DroneSpecialAbilityParameter2": percent,
        "DroneSpecialAbilityLocaKey": f"Drone_{family}_Ability" if stars else NOTHING,
    }


def rows():
    yield row("DefaultDrone", "Default", 0)
    for family, ability in FAMILIES.items():
        for stars in range(1, MOST_STARS + 1):
            # The other abilities work through the segments' sheets, which add a quarter for each star.
            amount, percent = ((stars + 1) // 2, 1 + stars) if ability == "ToolsFinding" else (0, 25 * stars)
            yield row(f"{family}{stars}", family, stars, ability, amount, percent)


def sheets():
    catalogue = list(rows())
    yield "Drones_Config", {key: [kind[key] for kind in catalogue] for key in catalogue[0]}

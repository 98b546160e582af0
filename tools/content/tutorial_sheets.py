"""The tutorial's sheet. Its upgrade steps wait for the real prices of the first truck yard."""

import segment_sheets

STEPS = """CargoDrag LanePurchase SecondLaneCargoDrag TruckUpgrade ConveyorUpgrade ThirdLanePurchase SpecialTrucks
MarkedCargoDrag MajorLevelUpgrade SpecialTruckBonus ProfitBooster CranePurchase LogisticUnlock DronePurchase LogisticDrag
LogisticToConveyor LogisticUpgrade LogisticNewSlot TrainUnlock LoadingTrain EarningReputation ReputationScreen
CompanyReputation SingleReward CompositeReward ReputationInfo TrainConveyor ProgressionBrieffing SwitchLocation""".split()


def sheets():
    yard = dict(segment_sheets.sheets())["Segment_Trucks_Config_CloverVale_0"]
    truck_prices = yard["VehicleLevelCost"]
    step_into_first_rank = yard["VehicleLevel"].index("1:0") - 1
    yield "Tutorial_Config", {
        "TutorialEnabled": True,
        "TutorialCharactersEnabled": True,
        "TutorialModuleName": "B",
        "TutorialUpgradeTruckCurrencyRequirement": [truck_prices[0], truck_prices[step_into_first_rank]],
        "TutorialUpgradeConveyorCurrencyRequirement": yard["CargoReceiverUpgradeCost"][0],
        "TutorialStage1CompleteStep": STEPS.index("CranePurchase") + 1,
        "TutorialStageOrder": STEPS,
    }

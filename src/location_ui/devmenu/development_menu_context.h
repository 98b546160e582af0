/*
 * Holds the development menu's displayed values and turns its button operations into events,
 * without knowing who acts on them. The mediator writes the choices and subscribes to the events,
 * while the menu view copies the typed amount in. Most events carry no data, so a listener reads
 * the properties at the moment of the press.
 */
#pragma once

#include "engine/binding/binding_context.h"

namespace quayvale::location_ui {

/// The development menu's choices and buttons.
struct DevelopmentMenuContext final : BindingContext {
    /// The amount as it is typed.
    Property<std::string> Currency{this, "Currency", "100000"};
    // Holds a currency code, the same value by which the mediator finds the currency and gives it.
    Property<std::string> CurrentCurrencyName{this, "CurrentCurrencyName"};
    Property<std::string> DroneId{this, "DroneId"};
    // Empty when no preset is active, as is the lighting name.
    Property<std::string> CurrentCameraPresetName{this, "CurrentCameraPresetName"};
    Property<std::string> CurrentLightingPresetName{this, "CurrentLightingPresetName"};

    // These carry 1 for the next choice and -1 for the previous.
    Event<int> CurrencyStepped;
    // Has no listener when there is no drone to give, so stepping then changes nothing.
    Event<int> DroneStepped;
    Event<int> CameraPresetStepped;
    Event<int> LightingPresetStepped;

    Event<> CloseSelected;
    Event<> GetCurrencySelected;
    Event<> GetHardCurrencySelected;
    Event<> GetIdleGains;
    Event<> GetDroneSelected;
    Event<> GetEveryDroneSelected;
    Event<> CompleteNextOfferSelected;
    Event<> SkipTutorialSelected;
    Event<> ShowRVSelected;
    Event<> OpenProgressOverviewSelected;
    Event<> ToggleFpsSelected;

    // Members are constructed in the order of their declaration, so the events must stay above the
    // operations that are handed them.
    Operation CurrencyNext{this, "CurrencyNext", [this] { CurrencyStepped.Raise(1); }};
    Operation CurrencyPrevious{this, "CurrencyPrevious", [this] { CurrencyStepped.Raise(-1); }};
    Operation DroneNext{this, "DroneNext", [this] { DroneStepped.Raise(1); }};
    Operation DronePrevious{this, "DronePrevious", [this] { DroneStepped.Raise(-1); }};
    Operation CameraPresetNext{this, "CameraPresetNext", [this] { CameraPresetStepped.Raise(1); }};
    Operation CameraPresetPrevious{this, "CameraPresetPrevious", [this] { CameraPresetStepped.Raise(-1); }};
    Operation LightingPresetNext{this, "LightingPresetNext", [this] { LightingPresetStepped.Raise(1); }};
    Operation LightingPresetPrevious{this, "LightingPresetPrevious", [this] { LightingPresetStepped.Raise(-1); }};
    Operation Close{this, "Close", CloseSelected};
    Operation GetCurrency{this, "GetCurrency", GetCurrencySelected};
    // Its listener gives a fixed 1000 and reads neither the typed amount nor the chosen currency.
    Operation GetHardCurrency{this, "GetHardCurrency", GetHardCurrencySelected};
    Operation GetIdle{this, "GetIdle", GetIdleGains};
    Operation GetDrone{this, "GetDrone", GetDroneSelected};
    Operation GetEveryDrone{this, "GetEveryDrone", GetEveryDroneSelected};
    Operation CompleteNextOffer{this, "CompleteNextOffer", CompleteNextOfferSelected};
    Operation SkipTutorial{this, "SkipTutorial", SkipTutorialSelected};
    Operation ShowRV{this, "ShowRV", ShowRVSelected};
    Operation OpenProgressOverview{this, "OpenProgressOverview", OpenProgressOverviewSelected};
    Operation ToggleFps{this, "ToggleFps", ToggleFpsSelected};
};

} // namespace quayvale::location_ui

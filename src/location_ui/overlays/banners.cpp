/*
 * Runs the banners of the booster sequence: a mediator shows, times and withdraws them, and an
 * overlay view writes the remaining booster times. Both work on one BannersContext, which the
 * mediator creates and hands over with the overlay. A show signal makes a banner visible and
 * starts its wait; if the wait runs out, the finished signal is dispatched, and the mediator's own
 * listener then withdraws the banner. Opening one of the offer menus listened to ends the waits,
 * and booster changes set the two booster banners directly.
 */
#include "cargo/rewards/special_cargo_booster_signals.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/mediator.h"
#include "location_ui/overlays/banners_context.h"
#include "location_ui/queries.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/loop/timers.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

namespace {

using Step = economy::BoosterSequenceStep;

constexpr Ticks SlideOutDuration = TicksPerSecond;

/// Counts down, on their banners, the two special-cargo boosters.
class BannerOverlayMV final : public shell::OverlayMV {
public:
    // A context of another type makes the cast give null, and ModelUpdate then does nothing.
    void Initialize(const ContextPtr& context) override {
        _context = std::dynamic_pointer_cast<BannersContext>(context);
        _boosterActivated->AddListener(this, &BannerOverlayMV::ReadExpiries);
        // A booster may have been activated before a restart, or in another location.
        _boostersChanged->AddListener(this, &BannerOverlayMV::ReadExpiries);
    }

    void ModelUpdate(float /*deltaTime*/) override {
        if (_context) {
            // One reading of the clock serves both texts, so the two countdowns cannot differ by
            // the time between two calls.
            const Ticks now = Time::UtcNow();
            _context->ChanceBoosterInSequenceTimeText = _timeFormat->FormatTime(_chanceExpiry - now);
            _context->ValueMultiplierInSequenceTimeText = _timeFormat->FormatTime(_valueExpiry - now);
        }
    }

private:
    // Only expiry times are stored, and the remaining time is worked out at each update, so the
    // countdown cannot drift. It must be read again when boosters change, since an extended
    // booster has a later expiry.
    void ReadExpiries() {
        _chanceExpiry = _boosters->LastBoosterExpireTime(state::BoosterType::MarkedCargoChance);
        _valueExpiry = _boosters->LastBoosterExpireTime(state::BoosterType::HardCurrency);
    }

    Inject<state::IBoosterController> _boosters{this};
    Inject<shell::ITimeFormatProvider> _timeFormat{this};
    Inject<economy::BannerBoosterActivatedSignal> _boosterActivated{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};
    std::shared_ptr<BannersContext> _context;
    Ticks _chanceExpiry = 0;
    Ticks _valueExpiry = 0;
};

const ComponentType<BannerOverlayMV> bannerOverlayType;

/// Shows the offer that has its turn as a banner, and withdraws one that the player ignores.
/// Opening any offer's menu counts as noticing every banner that is shown.
class BannerOverlayMediator final : public Mediator {
public:
    void PostConstruct() override {
        // An empty list is allowed: it only means that Show starts no wait.
        if (_configuration->IgnoringMaxTime.empty()) {
            Log::Warning("BannerOverlayMediator: IgnoringMaxTime is not configured, so ignored banners stay.");
        }
        _showBanner->AddListener(this, &BannerOverlayMediator::Show);
        // Withdraw hangs on the signal, not on the timer, so a banner leaves in the same way
        // whether its wait ran out or other code finished it.
        _bannerFinished->AddListener(this, &BannerOverlayMediator::Withdraw);
        _boosterActivated->AddListener(this, &BannerOverlayMediator::OnActivated);
        _boostersChanged->AddListener(this, &BannerOverlayMediator::FollowBoosters);
        // These listen to the menu signals, not to the banner buttons, so a menu opened from
        // elsewhere also ends the waits.
        _openInvestorMenu->AddListener(this, &BannerOverlayMediator::OnNoticed);
        _openChanceMenu->AddListener(this, &BannerOverlayMediator::OnNoticed);
        _openValueMenu->AddListener(this, &BannerOverlayMediator::OnNoticed);
        Forward(_context->OpenInvestorMenuSelected, *_openInvestorMenu);
        Forward(_context->OpenMarkedCargoChanceBoosterMenuSelected, *_openChanceMenu);
        Forward(_context->OpenMarkedCargoValueMultiplierMenuSelected, *_openValueMenu);
        Forward(_context->OpenHcSponsorMenuSelected, *_openSponsorMenu);
        _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(_context, "OverlayPrefabs/BannersOverlayMV"));
    }

private:
    struct Banner {
        // References into the context, so a Banner is a cheap view that can be built for each
        // call, and writing through it changes what the overlay shows.
        Property<bool>& isShown;
        Property<bool>& slidesOut;
        /// None for a banner that can always be tapped.
        Property<bool>* isClickable = nullptr;
    };

    // The one place that ties a step to its properties. Steps without a banner give nothing;
    // callers then skip the display part, but Show still starts a wait and Withdraw still
    // dispatches the hide signal for them.
    std::optional<Banner> BannerOf(Step step) const {
        BannersContext& banners = *_context;
        switch (step) {
        case Step::Investor: return Banner{banners.InvestorBannerActive, banners.PlaySlideOutAnimationInvestor};
        case Step::MarkedCargoChanceBooster:
            return Banner{banners.MarkedCargoChanceBoosterBannerActive,
                          banners.PlaySlideOutAnimationMarkedCargoChanceBooster,
                          &banners.MarkedCargoChanceBoosterBannerClickable};
        case Step::MarkedCargoValueMultiplier:
            return Banner{banners.MarkedCargoValueMultiplierBannerActive,
                          banners.PlaySlideOutAnimationMarkedCargoValueMultiplier,
                          &banners.MarkedCargoValueMultiplierBannerClickable};
        default: return std::nullopt;
        }
    }

    void Show(Step step) {
        if (const std::optional<Banner> banner = BannerOf(step)) {
            banner->isShown = true;
            // Clears what an earlier Withdraw left set, or the banner would be shown with its
            // slide-out still requested.
            banner->slidesOut = false;
        }
        SetClickable(step, true);
        if (!_configuration->IgnoringMaxTime.empty()) {
            // A banner offered again while it waits on the player waits from its latest showing alone, so that a
            // sequence that offers it again at once keeps one wait for it, not one for every frame.
            std::erase_if(_ignoreTimers, [&](const IgnoreTimer& ignore) {
                // Discarding the old timer matters as much as dropping its entry, because it would
                // otherwise still fire and finish the new showing early. Entries whose timer has
                // expired go in the same pass. With a live Investor entry and an expired one for
                // another step, showing Investor removes both, and one new entry follows.
                if (ignore.step == step) {
                    _timers->DiscardTimer(ignore.timer.lock());
                }
                return ignore.step == step || ignore.timer.expired();
            });
            // Only the first configured time is used, in seconds: with 30 there, a banner nobody
            // notices is finished after 30 seconds. The step is captured by value, since the
            // callback runs long after Show has returned.
            _ignoreTimers.push_back(
                {step, _timers->AddAndRunTimer(SecondsToTicks(_configuration->IgnoringMaxTime.front()),
                                               {this, [this, step] { _bannerFinished->Dispatch(step); }})});
        }
    }

    // Ends the waits of all banners, not just the one whose menu opened. The banners themselves
    // stay visible until a finished signal or a booster change.
    void OnNoticed() {
        // The list is emptied before the first timer is discarded, so the loop runs over its own
        // copy.
        for (const IgnoreTimer& ignore : std::exchange(_ignoreTimers, {})) {
            _timers->DiscardTimer(ignore.timer.lock());
        }
    }

    void Withdraw(Step step) {
        if (const std::optional<Banner> banner = BannerOf(step)) {
            // The banner stays visible for the second its slide-out is given, and is hidden only
            // afterwards; hiding it at once would cut the animation off.
            banner->slidesOut = true;
            // The callback captures the context's property, not the local Banner, which no longer
            // exists when the timer fires.
            _timers->AddAndRunTimer(SlideOutDuration, {this, [&isShown = banner->isShown] { isShown = false; }});
        }
        // Sent at once, without waiting for the slide-out, and also for steps that have no banner.
        _hideBanner->Dispatch(step);
    }

    // The banner stays in place to count down the activated booster, but can no longer be tapped.
    // Show makes it tappable again.
    void OnActivated(Step step) { SetClickable(step, false); }

    void SetClickable(Step step, bool isClickable) {
        // Does nothing for the investor banner, whose pointer is null, or for a step without a
        // banner.
        if (const std::optional<Banner> banner = BannerOf(step); banner && banner->isClickable != nullptr) {
            *banner->isClickable = isClickable;
        }
    }

    // Runs on every booster change and sets both banners from the boosters now active. A booster
    // that is no longer active thus hides its banner directly, without the slide-out; the investor
    // banner is not touched.
    void FollowBoosters() {
        _context->MarkedCargoChanceBoosterBannerActive =
            state::FirstActiveBooster(*_boosters, state::BoosterType::MarkedCargoChance) != nullptr;
        _context->MarkedCargoValueMultiplierBannerActive =
            state::FirstActiveBooster(*_boosters, state::BoosterType::HardCurrency) != nullptr;
    }

    Inject<economy::IBoosterSequenceConfiguration> _configuration{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<shell::ITimerController> _timers{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};
    Inject<economy::ShowBannerButtonSignal> _showBanner{this};
    Inject<economy::BoosterBannerFinishedSignal> _bannerFinished{this};
    Inject<economy::BannerBoosterActivatedSignal> _boosterActivated{this};
    Inject<HideBannerButtonSignal> _hideBanner{this};
    Inject<economy::OpenInvestorOfferMenuSignal> _openInvestorMenu{this};
    Inject<economy::OpenHcSponsorOfferMenuSignal> _openSponsorMenu{this};
    Inject<cargo::OpenMarkedCargoChanceBoosterMenuSignal> _openChanceMenu{this};
    Inject<cargo::OpenMarkedCargoValueMultiplierMenuSignal> _openValueMenu{this};
    std::shared_ptr<BannersContext> _context = std::make_shared<BannersContext>();
    /// How long a shown banner may wait on the player, one for each step.
    struct IgnoreTimer {
        Step step;
        // Weak, so this list does not keep a finished timer alive, and an expired pointer marks an
        // entry that Show can drop.
        std::weak_ptr<shell::ITimerModel> timer;
    };
    std::vector<IgnoreTimer> _ignoreTimers;
};

} // namespace

// Instantiated on launch because the mediator must be listening before the first show signal
// arrives.
void BindBannerOverlayMediator(IInjectionBinder& binder) {
    binder.Bind<BannerOverlayMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui

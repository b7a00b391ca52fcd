/*
 * Imitates an ad network with timers that Tick advances by real time in the Input phase. Start and
 * Load set countdowns, and Show uses up a loaded full-screen ad to open a card, or puts up the
 * banner strip. Most events go through Later and are raised at the start of the next Tick, so
 * callers don't get them inside their own call; OnStarted and OnRewardReceived are raised directly
 * from Tick. Real time is needed because an open card sets the game's time scale to 0.
 */
#include "platform/desktop/desktop_ad_network.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/storage/json.h"

#include <cmath>

using namespace engine;

namespace platform {
namespace {

constexpr std::string_view NetworkName = "Desktop";

} // namespace

// The card times must be above 0 because CountDown returns at once when nothing is left: a card
// opened at 0 would never show its close button. A LoadSeconds of 0 is fine and makes the unit
// ready at the next Tick.
void DesktopAdSettings::Check(const JsonIn& in) const {
    in.Require(LoadSeconds >= 0, "LoadSeconds", "must not be negative");
    in.Require(InterstitialSeconds > 0, "InterstitialSeconds", "must be above 0");
    in.Require(RewardedSeconds > 0, "RewardedSeconds", "must be above 0");
}

DesktopAdNetwork::DesktopAdNetwork(DesktopAdSettings settings, std::shared_ptr<const DesktopLooks> looks)
    : _settings(settings), _looks(std::move(looks)) {}

DesktopAdNetwork::~DesktopAdNetwork() = default;

// The key is not used. A call during the countdown or after the start changes nothing, so the
// timer is not restarted.
void DesktopAdNetwork::Start(const std::string&) {
    if (!_isStarted && !_startLeft) _startLeft = _settings.StartSeconds;
}

// Loading again neither restarts a running timer nor announces a ready unit anew. Units are kept
// by name alone, so the format of the latest call is the one OnLoaded reports.
void DesktopAdNetwork::Load(AdFormat format, const std::string& unit) {
    Unit& state = _units[unit];
    state.Format = format;
    if (!state.IsReady && !state.LoadLeft) state.LoadLeft = _settings.LoadSeconds;
}

bool DesktopAdNetwork::IsReady(AdFormat, const std::string& unit) const {
    const auto found = _units.find(unit);
    return found != _units.end() && found->second.IsReady;
}

void DesktopAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    // A banner that is not ready is passed over without a failure event. Showing one does not use
    // up its readiness, so it can be hidden and shown again without a new Load.
    if (format == AdFormat::Banner) {
        if (IsReady(format, unit)) ShowBannerStrip(unit, placement);
        return;
    }
    if (!IsReady(format, unit) || _card) {
        const AdInfo info = InfoFor(unit, placement);
        Later([this, format, unit, info] {
            OnDisplayFailed.Raise(format, unit,
                                  {.Code = -23,
                                   .CodeName = "FullscreenAdAlreadyShowing",
                                   .Message = "No ad is ready, or another is on screen"},
                                  info);
        });
        return;
    }
    // A full-screen ad is spent as it opens; the unit needs another Load before it can be shown
    // again.
    _units[unit].IsReady = false;
    OpenCard(format, unit, placement);
}

// This stores the options and starts the load; the strip itself appears on a later Show.
void DesktopAdNetwork::CreateBanner(const std::string& unit, const BannerOptions& options) {
    _bannerOptions = options;
    Load(AdFormat::Banner, unit);
}

// There is one strip at most, so the unit is ignored. Clearing the handle lets the next Show build
// a new one.
void DesktopAdNetwork::HideBanner(const std::string&) {
    if (_banner) _banner->Destroy();
    _banner = nullptr;
}

void DesktopAdNetwork::Run(Phase phase) {
    if (phase == Phase::Input) Tick(Time::RealDelta());
}

void DesktopAdNetwork::Tick(float delta) {
    // Swapping the queue out first lets a handler cause new answers, which wait for the next Tick.
    for (auto answers = std::exchange(_answers, {}); const auto& answer : answers) answer();

    if (_startLeft && (*_startLeft -= delta) <= 0) {
        _startLeft.reset();
        _isStarted = true;
        OnStarted.Raise();
    }
    // OnLoaded is deferred, so no handler can change _units during this loop. With 1.5 s to load
    // and ticks of 0.5 s, the unit is ready on the third and announced on the fourth.
    for (auto& [unit, state] : _units) {
        if (!state.LoadLeft || (*state.LoadLeft -= delta) > 0) continue;
        state.LoadLeft.reset();
        state.IsReady = true;
        const AdFormat format = state.Format;
        Later([this, format, unit] { OnLoaded.Raise(format, unit); });
    }
    if (_card) CountDown(delta);
}

void DesktopAdNetwork::Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

AdInfo DesktopAdNetwork::InfoFor(const std::string& unit, const std::string& placement) const {
    return {.AdUnitIdentifier = unit,
            .NetworkName = std::string(NetworkName),
            .NetworkPlacement = unit,
            .Placement = placement,
            .Revenue = 0,
            .RevenuePrecision = "exact"};
}

void DesktopAdNetwork::OpenCard(AdFormat format, const std::string& unit, const std::string& placement) {
    const bool isRewarded = format == AdFormat::Rewarded;
    const AdCardParts parts = _looks->MakeAdCard(isRewarded);
    // Hidden until CountDown reaches the end, so the card can't be closed early.
    parts.Close->Owner().SetActive(false);

    const float seconds = isRewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    _card = Card{.Format = format,
                 .Unit = unit,
                 .Info = InfoFor(unit, placement),
                 .Left = seconds,
                 .Object = parts.Screen,
                 .Countdown = parts.Countdown,
                 .CloseButton = parts.Close->Owner(),
                 .OnClose = parts.Close->OnClick.Subscribe([this] { CloseCard(); }),
                 .TimeScale = Time::Scale()};
    // The previous scale is already saved in the card, which must happen before this line. The
    // zero step after it fills in the label at once, without using up time.
    Time::SetScale(0);
    CountDown(0);
    const AdInfo info = _card->Info;
    Later([this, format, unit, info] {
        OnDisplayed.Raise(format, unit, info);
        OnRevenuePaid.Raise(format, unit, info);
    });
}

void DesktopAdNetwork::CountDown(float delta) {
    Card& card = *_card;
    // Once the time has run out, later ticks stop here, so the reward is given once per card.
    // Rounding up means 2.6 s left reads as 3, and the label never shows 0.
    if (card.Left <= 0) return;
    card.Left -= delta;
    if (card.Left > 0) {
        card.Countdown->SetText(Localize("Ad_Countdown", static_cast<int>(std::ceil(card.Left))));
        return;
    }
    card.Countdown->SetText(card.Format == AdFormat::Rewarded ? Localize("Ad_Rewarded") : "");
    card.CloseButton->SetActive(true);
    if (card.Format == AdFormat::Rewarded) OnRewardReceived.Raise(card.Unit, card.Info);
}

void DesktopAdNetwork::CloseCard() {
    // Taking the card out first leaves _card empty, so a new Show is accepted from here on. The
    // saved scale is restored as it was: a game running at 0.5 returns to 0.5, not 1.
    Card card = std::move(*_card);
    _card.reset();
    card.Object->Destroy();
    Time::SetScale(card.TimeScale);
    Later([this, format = card.Format, unit = card.Unit, info = card.Info] { OnHidden.Raise(format, unit, info); });
}

void DesktopAdNetwork::ShowBannerStrip(const std::string& unit, const std::string& placement) {
    // A repeated Show while the strip is up adds no second strip and reports no further revenue
    // event.
    if (_banner) return;
    _banner = _looks->MakeBanner(_bannerOptions.Position, _bannerOptions.Width);
    Later([this, unit, info = InfoFor(unit, placement)] { OnRevenuePaid.Raise(AdFormat::Banner, unit, info); });
}

} // namespace platform

/*
 * Scripts the ads, store, HTTP, link opening and screen sleep, so that tests set outcomes and
 * inspect the requests. Ad calls are recorded at once and raise their events some frames later,
 * when the Input phase steps the queue. Purchases wait in a list of their own until the next Input
 * phase. HTTP requests are only recorded: the call handed back is not completed here.
 */
#include "platform/scripted_services.h"

#include "engine/core/format.h"
#include "platform/scripted_game_services.h"

using platform::AdFormat;

ScriptedAdNetwork& ScriptedAdNetwork::Install() {
    return static_cast<ScriptedAdNetwork&>(
        engine::World::Install<platform::AdNetwork>(std::make_unique<ScriptedAdNetwork>()));
}

// A format the test has not set counts as Ready, so only the exceptions need an entry.
ScriptedAdNetwork::Mode ScriptedAdNetwork::ModeOf(AdFormat format) const {
    const auto found = Modes.find(format);
    return found == Modes.end() ? Mode::Ready : found->second;
}

void ScriptedAdNetwork::Start(const std::string& key) {
    Key = key;
    _isStarting = true;
    // With StartsByItself off, the network stays unstarted until FinishStart is called.
    if (StartsByItself) Later([this] { FinishStart(); });
}

void ScriptedAdNetwork::FinishStart() {
    // Keeps OnStarted to a single raise, even if a test finishes the start and the queued answer
    // comes too.
    if (_isStarted) return;
    _isStarted = true;
    OnStarted.Raise();
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& unit) {
    // Counted before the mode is looked at, so failed and unanswered loads are included.
    ++Loads[format];
    switch (ModeOf(format)) {
    case Mode::NeverLoads: return;
    case Mode::LoadFailure:
        Later([this, format, unit] { OnLoadFailed.Raise(format, unit, {.Code = 204, .Message = "No fill"}); });
        return;
    // The modes that go wrong at display or closing load normally, since their effect comes in
    // Show. The unit is marked ready before OnLoaded, so a handler can show it straight away.
    default:
        Later([this, format, unit] {
            _ready[unit] = true;
            OnLoaded.Raise(format, unit);
        });
    }
}

// Readiness is kept by unit alone; the format plays no part.
bool ScriptedAdNetwork::IsReady(AdFormat, const std::string& unit) const {
    const auto found = _ready.find(unit);
    return found != _ready.end() && found->second;
}

void ScriptedAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    Shows.emplace_back(format, placement);
    ShowUnits.push_back(unit);
    const platform::AdInfo info{.AdUnitIdentifier = unit,
                                .NetworkName = "Scripted",
                                .NetworkPlacement = "scripted-" + unit,
                                .Placement = placement,
                                .Revenue = 0.0125,
                                .RevenuePrecision = "exact"};
    // A banner stays up until it is hidden, so it leaves here with its readiness kept and no
    // display, revenue or hidden event.
    if (format == AdFormat::Banner) {
        IsBannerUp = true;
        return;
    }
    // A show uses up the load, even when the display then fails.
    _ready[unit] = false;
    // The mode is read once here, so changing Modes afterwards does not alter an ad already shown.
    const Mode mode = ModeOf(format);
    if (mode == Mode::DisplayFailure) {
        Later([this, format, unit, info] {
            OnDisplayFailed.Raise(format, unit, {.Code = -1, .Message = "Failed"}, info);
        });
        return;
    }
    Later([this, format, unit, info] {
        OnDisplayed.Raise(format, unit, info);
        OnRevenuePaid.Raise(format, unit, info);
    });
    const int frames = mode == Mode::LateAnswer ? LateFrames : 2;
    Later(
        [this, format, unit, info, mode] {
            // The reward comes before OnHidden, so a handler of the closing already knows whether
            // it was earned. ClosedEarly drops the reward but still closes the ad.
            if (format == AdFormat::Rewarded && mode != Mode::ClosedEarly) OnRewardReceived.Raise(unit, info);
            OnHidden.Raise(format, unit, info);
        },
        frames);
}

void ScriptedAdNetwork::CreateBanner(const std::string& unit, const platform::BannerOptions&) {
    ++BannerCreations;
    // Goes through Load, so a banner adds to Loads and follows the mode set for its format.
    Load(AdFormat::Banner, unit);
}

void ScriptedAdNetwork::HideBanner(const std::string&) {
    ++BannerHides;
    IsBannerUp = false;
}

void ScriptedAdNetwork::Run(engine::Phase phase) {
    if (phase == engine::Phase::Input) Pump();
}

void ScriptedAdNetwork::Pump() { _due.Step(); }

ScriptedStore& ScriptedStore::Install() {
    return static_cast<ScriptedStore&>(engine::World::Install<platform::Store>(std::make_unique<ScriptedStore>()));
}

void ScriptedStore::Purchase(const platform::Product& product, std::function<void(platform::PurchaseResult)> onDone) {
    Asked.push_back(product);
    // The result is fixed at the time of asking, so a later change of NextResult affects only
    // later purchases.
    _answers.emplace_back(std::move(onDone), NextResult);
}

std::string ScriptedStore::PriceText(const platform::Product& product) const {
    return engine::Format("{0} USD", product.Price);
}

void ScriptedStore::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input) return;
    // The list is taken out before the callbacks run. A purchase made inside one therefore waits
    // for the next Input phase and does not disturb this loop.
    for (auto answers = std::exchange(_answers, {}); auto& [onDone, result] : answers) onDone(result);
}

ScriptedHttp& ScriptedHttp::Install() {
    return static_cast<ScriptedHttp&>(engine::World::Install<platform::Http>(std::make_unique<ScriptedHttp>()));
}

platform::HttpCall ScriptedHttp::Send(platform::HttpRequest request) {
    Sent.push_back(std::move(request));
    // The call gets a fresh state of its own, and no reference to it is kept here.
    return platform::HttpCall(std::make_shared<platform::HttpCall::State>());
}

ScriptedLinkOpener& ScriptedLinkOpener::Install() {
    return static_cast<ScriptedLinkOpener&>(
        engine::World::Install<platform::LinkOpener>(std::make_unique<ScriptedLinkOpener>()));
}

ScriptedScreenSleep& ScriptedScreenSleep::Install() {
    return static_cast<ScriptedScreenSleep&>(
        engine::World::Install<platform::ScreenSleep>(std::make_unique<ScriptedScreenSleep>()));
}

// One call sets up the whole scripted platform, the game services included.
void InstallScriptedServices() {
    ScriptedAdNetwork::Install();
    ScriptedStore::Install();
    ScriptedHttp::Install();
    ScriptedLinkOpener::Install();
    ScriptedScreenSleep::Install();
    InstallScriptedGameServices();
}

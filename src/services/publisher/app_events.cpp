/*
 * Static accessors create one relay object on demand, and that object passes the application's
 * pause and focus signals and its own frame updates on to static events.
 */
#include "services/publisher/app_events.h"

#include "engine/core/time.h"
#include "engine/input/application.h"

namespace sequora::publisher {

engine::Event<bool>& AppEvents::OnPause() {
    CheckInstance();
    return _onPause;
}

engine::Event<bool>& AppEvents::OnFocus() {
    CheckInstance();
    return _onFocus;
}

engine::Event<float>& AppEvents::OnUpdate() {
    CheckInstance();
    return _onUpdate;
}

void AppEvents::CheckInstance() {
    if (_instance) return;
    engine::Object& object = engine::Object::Create("PublisherAppEvents");
    object.KeepAcrossScenes();
    _instance = object.Add<AppEvents>();
}

void AppEvents::OnEnable() {
    // The lambdas capture nothing: the events are static, so subscribers are tied to the class and
    // not to this object.
    Listen(engine::Application::OnPause, [](bool isPaused) { _onPause.Raise(isPaused); });
    Listen(engine::Application::OnFocus, [](bool hasFocus) { _onFocus.Raise(hasFocus); });
}

void AppEvents::Update() { _onUpdate.Raise(engine::Time::Delta()); }

} // namespace sequora::publisher

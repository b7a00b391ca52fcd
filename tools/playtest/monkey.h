#pragma once

namespace playtest {

class Session;

/// Walks, looks and taps at random with several fingers, but never confirms quitting.
void PlayLikeAMonkey(Session& session, float seconds);

} // namespace playtest

#pragma once

namespace playtest {

class Session;

/// Closes the hints, offers and ads that are up, one after another, declining whatever they offer. False if there
/// was none. Anything that plays for a while calls this as it goes.
bool CloseInterruptions(Session& session);
/// Whether a hint, offer or ad is up now.
bool IsInterrupted();

/// Between frames, turns down each offer that comes up, by a tap on its way out, as a player who wants none would.
/// Scripts that look at offers switch it off.
class OfferDecliner {
public:
    void Step();

private:
    int _heldFrames = -1;
};

} // namespace playtest

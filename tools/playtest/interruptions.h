#pragma once

namespace playtest {

class Session;

/// Closes the hints, offers and ads that are up, one after another, declining whatever they offer. False if there
/// was none. Anything that plays for a while calls this as it goes.
bool CloseInterruptions(Session& session);
/// Whether a hint, offer or ad is up now.
bool IsInterrupted();

} // namespace playtest

#pragma once

// Keeps the application's events flowing from inside a long call, as the
// print job's abort procedure does between pages.
class CMessagePump {
public:
    // Handles the events that are waiting. False when the application was
    // asked to quit since the last call; the request itself still ends the
    // application's message loop.
    static bool PumpWaitingMessages();
};

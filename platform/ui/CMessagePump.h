#pragma once

// Keeps the application's events flowing from inside a long call, as the
// print job's abort procedure does between pages.
class CMessagePump {
public:
    // Handles the events that are waiting. False once the application has
    // been asked to quit, then and on every later call.
    static bool PumpWaitingMessages();
};

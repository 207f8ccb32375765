#pragma once
// What gprs-read and gprs-write share: switching the tracker's "GPRS SETUP" tab in and out,
// waiting for the modem's answer to reach the fields, and printing the five GPRS fields.

#include <chrono>

#include <qcoro/qcorotask.h>

#include "serial/dialogue_result.h"

namespace trakon6 {
class Form;
}

namespace trakon6::ctl {

struct HeadlessTracker;

// How long the modem's answer may take to reach the fields after a dialogue has ended.
inline constexpr auto kModemAnswerLimit = std::chrono::seconds(5);

// Stores the chosen port as Read Config does (the tab switch opens the stored port), chooses
// "GPRS SETUP" and resumes once the switch has ended. The tracker should keep its port
// settings in a file of its own: the window's stored port is no business of the GPRS tab.
QCoro::Task<DialogueResult> enterGprsTab(HeadlessTracker& tracker);
// Chooses "RF RADIO" and resumes once the switch has ended.
QCoro::Task<DialogueResult> leaveGprsTab(HeadlessTracker& tracker);

// Resumes once the modem's answer has filled the callsign and the port and no byte has come
// for a moment, or once `limit` has passed. True when the answer came.
QCoro::Task<bool> modemAnswer(Form& form, std::chrono::milliseconds limit = kModemAnswerLimit);

// The callsign, SSID, passcode, server and port fields, one a line as `show` prints them, or
// as JSON. The passcode shows as "*****" unless `showPasscode`.
void printGprsFields(const Form& form, bool json, bool showPasscode);

// Prints "trakon6ctl NAME: " and the message of a dialogue that did not succeed.
void reportFailure(const QString& name, const DialogueResult& result);

}  // namespace trakon6::ctl

#pragma once
// What gprs-read and gprs-write share: printing the five GPRS fields, and a dialogue's failure.

#include "serial/dialogue_result.h"

namespace trakon6 {
class Form;
}

namespace trakon6::ctl {

// The callsign, SSID, passcode, server and port fields, one a line as `show` prints them, or
// as JSON. The passcode shows as "*****" unless `showPasscode`.
void printGprsFields(const Form& form, bool json, bool showPasscode);

// Prints "trakon6ctl NAME: " and the message of a dialogue that did not succeed.
void reportFailure(const QString& name, const DialogueResult& result);

}  // namespace trakon6::ctl

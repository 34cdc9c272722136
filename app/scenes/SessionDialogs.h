// SPDX-License-Identifier: MIT
#pragma once

// What the user sees of the service object's troubles, and the restart they lead to: the
// transport and the session component only report them (ServiceNotices), since they sit below
// every screen. install() also gives the main scene's controller its way to send an SMS request.
// Stateless, so installing it again changes nothing.
namespace SessionDialogs {
void install();
}

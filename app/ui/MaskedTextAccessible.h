// SPDX-License-Identifier: MIT
#pragma once

// Qt Quick hands a password field's text to the accessibility bus in the clear: its Value and
// its text interface read the field's `text` property whatever the echo mode. Installed once
// before the first window, this factory puts an interface in front of every text input that,
// while the input masks its text, reads as the screen shows it: one mask character per
// character typed. Everything else (name, role, states, actions, cursor) is Qt Quick's own.
namespace MaskedTextAccessible {
void install();
}

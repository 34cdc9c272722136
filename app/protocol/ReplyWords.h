// SPDX-License-Identifier: MIT
#pragma once

// The words the app's transport reads in a reply's whole text rather than in its pairs: either
// session word, anywhere, means the server no longer knows the session, and the html tags are
// stripped. A reply value holding one of them does not reach a handler as it was sent.
namespace ReplyWords {
inline constexpr char kNotAuthenticated[] = "USER_NOT_AUTHENTICATE";
inline constexpr char kUserIdNotFound[] = "USER_ID_NOT_FOUND"; // ends the session after a POST
inline constexpr char kHtmlOpen[] = "<html>";
inline constexpr char kHtmlClose[] = "</html>";
} // namespace ReplyWords

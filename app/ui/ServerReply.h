// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
#include <QString>

// Every reply handler starts the same way: the reply goes to the debug log as "Response: ",
// through the one redaction (it may carry a code or a record's password), and is parsed into
// QueryStringParser. True when its STATUS contains "SUCCESS", the test most handlers make.
namespace ServerReply {

bool read(const QLoggingCategory &category, const QString &response);

} // namespace ServerReply

// SPDX-License-Identifier: MIT
// Records arrive from the server and from the device's own storage, which may be corrupt. Any
// text must be refused or read; what is read must write out as JSON that reads back to the
// same bytes, so a stored record never drifts or breaks on the next start.
#include "AcademiaInfo.h"
#include "ListOfTop10Events.h"
#include "LoginInfo.h"
#include "QuietLog.h"
#include "RegistrationEventList.h"
#include "RegistrationSongList.h"
#include "UserInfo.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

namespace {

template<typename Read> void roundTrip(QByteArrayView input, Read read)
{
    const auto first = read(input);
    if (!first)
        return;
    const QByteArray written = first->ToJSON().toUtf8();
    const auto second = read(QByteArrayView(written));
    if (!second || second->ToJSON().toUtf8() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip(input, [](QByteArrayView v) { return UserInfo::UserInfoFromJSON(v); });
    roundTrip(input, [](QByteArrayView v) { return AcademiaInfo::AcademiaInfoFromJSON(v); });
    roundTrip(input, [](QByteArrayView v) { return LoginInfo::LoginInfoFromJSON(v); });
    roundTrip(input, [](QByteArrayView v) { return ListOfTop10Events::FromJSON(v); });
    roundTrip(input, [](QByteArrayView v) { return RegistrationEventList::FromJSON(v); });
    roundTrip(input, [](QByteArrayView v) { return RegistrationSongList::FromJSON(v); });
    return 0;
}

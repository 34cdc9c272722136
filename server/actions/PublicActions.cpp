// SPDX-License-Identifier: MIT
#include "PublicActions.h"

#include "RecordJson.h"
#include "ReplyBuilder.h"
#include "Storage.h"

#include <chrono>
#include <mutex>

namespace PublicActions {
namespace {

// Every menu showing asks for the list and it changes only when an operator edits it, so the
// reply is kept for a short while instead of being rebuilt per request. Each instance keeps its
// own: after an edit, any instance may answer the old list for up to kTop10Lifetime.
struct Top10Cache
{
    std::mutex mutex;
    const Storage *storage = nullptr;
    QByteArray reply;
    std::chrono::steady_clock::time_point builtAt;
};

constexpr auto kTop10Lifetime = std::chrono::seconds(30);

} // namespace

QByteArray top10Events(ActionContext &ctx)
{
    static Top10Cache cache;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(cache.mutex);
        if (cache.storage == &ctx.services.storage && now - cache.builtAt < kTop10Lifetime)
            return cache.reply;
    }
    QByteArray reply = ReplyBuilder()
                           .addSafe("STATUS", "SUCCESS")
                           .addSafe("DATA", RecordJson::top10(ctx.services.storage.top10Events()))
                           .text();
    std::lock_guard lock(cache.mutex);
    cache.storage = &ctx.services.storage;
    cache.reply = reply;
    cache.builtAt = now;
    return reply;
}

} // namespace PublicActions

// SPDX-License-Identifier: MIT
#include "HistoricoLutasManager.h"

#include "CompetitionLog.h"
#include "RecentList.h"
#include "RecordStorage.h"

#include <memory>

CurrentInstance<HistoricoLutasManager> HistoricoLutasManager::instance;

HistoricoLutasManager::HistoricoLutasManager()
{
    instance.add(this);
    RefreshList();
}

HistoricoLutasManager::~HistoricoLutasManager()
{
    instance.remove(this);
}

HistoricoLutasManager &HistoricoLutasManager::GetInstance()
{
    static std::unique_ptr<HistoricoLutasManager> owned;
    if (!instance)
        owned = std::make_unique<HistoricoLutasManager>();
    return *instance;
}

void HistoricoLutasManager::RefreshList()
{
    RecentList::load(KEY_FIGHT_HISTORY_LIST, historicoLutas, lcCompetition(),
                     "stored fight history unreadable, kept the one in memory:");
}

void HistoricoLutasManager::UpdateProfileList(const RegistroLuta &luta)
{
    auto &list = historicoLutas.listaDeLutas;
    const QString id = luta.id.trimmed();
    RecentList::putFirst(list, luta, [&id](const RegistroLuta &r) { return r.id.trimmed() == id; });
    if (list.size() > kMaxLutas)
        list.resize(kMaxLutas);
    store();
}

void HistoricoLutasManager::RemoveFromList(const QString &id)
{
    auto &list = historicoLutas.listaDeLutas;
    const qsizetype before = list.size();
    list.removeIf([&](const RegistroLuta &r) { return r.id.trimmed() == id.trimmed(); });
    if (list.size() != before)
        store();
}

void HistoricoLutasManager::store()
{
    RecordStorage::saveRecord(KEY_FIGHT_HISTORY_LIST, historicoLutas.ToJSON());
}

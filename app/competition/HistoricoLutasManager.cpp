// SPDX-License-Identifier: MIT
#include "HistoricoLutasManager.h"

#include "CompetitionLog.h"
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
    const QString stored = RecordStorage::loadRecord(KEY_FIGHT_HISTORY_LIST);
    if (stored.trimmed().isEmpty())
        return;
    QString error;
    if (auto list = HistoricoLutas::FromJSON(stored, &error))
        historicoLutas = std::move(*list);
    else
        qCWarning(lcCompetition) << "stored fight history unreadable, kept the one in memory:"
                                 << error;
}

void HistoricoLutasManager::UpdateProfileList(const RegistroLuta &luta)
{
    auto &list = historicoLutas.listaDeLutas;
    const QString id = luta.id.trimmed();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id.trimmed() == id) {
            list.removeAt(i);
            break;
        }
    }
    list.prepend(luta);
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

// SPDX-License-Identifier: MIT
#pragma once

#include "CurrentInstance.h"
#include "HistoricoLutas.h"

// The device's fight history, most recent first, kept like the other stored lists: loaded at
// creation and by RefreshList(), written whole after each change. Only the latest kMaxLutas
// fights are kept.
class HistoricoLutasManager
{
public:
    inline static const QString KEY_FIGHT_HISTORY_LIST = QStringLiteral("KEY_FIGHT_HISTORY_LIST");
    static constexpr qsizetype kMaxLutas = 200;

    HistoricoLutasManager();
    ~HistoricoLutasManager();
    HistoricoLutasManager(const HistoricoLutasManager &) = delete;
    HistoricoLutasManager &operator=(const HistoricoLutasManager &) = delete;

    static CurrentInstance<HistoricoLutasManager> instance;
    static HistoricoLutasManager &GetInstance();

    HistoricoLutas historicoLutas;

    void RefreshList();
    // Replaces the first entry with the same trimmed id (or adds the fight) at the front, drops
    // what is past the limit, then stores the whole list.
    void UpdateProfileList(const RegistroLuta &luta);
    // A result taken back by a correction.
    void RemoveFromList(const QString &id);

private:
    void store();
};

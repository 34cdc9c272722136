// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QObject;

// ACADEMIA_ATLETA and the two lookups: one athlete record of the logged-in academy, read by a
// movement from the current one, by identifier, by registration number or by name. Shared by
// the athlete records panel and every panel that opens it.
namespace AthleteRecords {

// The movements (the TIPO of ACADEMIA_ATLETA).
inline const QString PRIMEIRO = QStringLiteral("PRIMEIRO");
inline const QString ANTERIOR = QStringLiteral("ANTERIOR");
inline const QString PROXIMO = QStringLiteral("PROXIMO");
inline const QString ULTIMO = QStringLiteral("ULTIMO");
inline const QString ATUAL = QStringLiteral("ATUAL");

inline const QString kNotFoundMessage
    = QStringLiteral("Não foi possivel localizar Atletas nesta academia,\n");

// The ACADEMIA_ATLETA request for the current academy.
QString academiaAtletaQuery(const QString &movement, const QString &atletaId);

// Called with true once the reply's record has become the current athlete record; with false
// after the refusal has been shown to the user (the current record then stays).
using Loaded = std::function<void(bool loaded)>;

// Sends `query` with the busy indicator shown and handles the reply as a record load. Nothing
// happens without a transport. The reply is dropped when `context` dies first.
void load(const QString &query, QObject *context, Loaded loaded);

// The athlete records panel opened from another panel at `movement`: on success the record
// becomes current and PanelAcademiaAtleta is pushed on the panel stack; on failure the caller
// stays and the dialog says why.
void open(const QString &movement, const QString &atletaId, QObject *context);

} // namespace AthleteRecords

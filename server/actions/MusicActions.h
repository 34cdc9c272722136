// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// Music events: one device creates an event and uploads its song list, a player finds it by
// name, login and password and is told which song to play next. The session that created or
// found an event is the only way to it; the app never learns or sends an event identifier.
namespace MusicActions {

QByteArray setEstabelecimentoMobile(ActionContext &ctx);
QByteArray setMusicaList(ActionContext &ctx);
QByteArray getEstabelecimentoMobile(ActionContext &ctx);
QByteArray delEstabelecimentoMobile(ActionContext &ctx);
QByteArray getWhatToDo(ActionContext &ctx);
QByteArray setToDoIt(ActionContext &ctx);

} // namespace MusicActions

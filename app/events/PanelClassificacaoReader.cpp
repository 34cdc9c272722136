// SPDX-License-Identifier: MIT
// The desk and the card reader: weigh-in starts with a scan of the athlete's card instead of his
// registration number typed in. The reader is a scene of its own, so going there replaces the
// main scene and this desk with it; what the referee chose and the athlete read wait here for
// the next desk.
#include "PanelClassificacaoCtrl.h"

#include "AppInfo.h"
#include "EventsLog.h"
#include "PanelsController.h"
#include "SceneManager.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct DeskChoices
{
    bool kept = false;
    QString event;
    int modality = -1;
    int classification = -1;
    int weightQualifier = -1;
};

DeskChoices s_choices;
// Set while the next main scene is to open on the desk; empty: no athlete to load.
std::optional<QString> s_cardRead;

} // namespace

void PanelClassificacaoCtrl::onButtonLerCarteirinhaClicked()
{
    keepChoices();
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::qrCodeSceneName);
}

void PanelClassificacaoCtrl::returnFromReader(const QString &athleteId)
{
    s_cardRead = athleteId.trimmed();
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::mainSceneName);
}

void PanelClassificacaoCtrl::resetReaderTrip()
{
    s_choices = DeskChoices();
    s_cardRead.reset();
}

void PanelClassificacaoCtrl::start()
{
    if (!s_cardRead)
        return;
    const QString athleteId = *std::exchange(s_cardRead, std::nullopt);
    PanelsController *panels = PanelsController::GetPanelsController();
    // The main scene opened on the menu (the terms were accepted) before this runs; on any
    // other first panel the trip is dropped rather than skipping what the user must see.
    if (!panels || panels->stackOfPanels.isEmpty()
        || panels->GetCurrentPanel() != PanelType::PanelMenuActions) {
        qCWarning(lcEvents) << "main scene not on the menu: the card read is not taken to the desk";
        return;
    }
    panels->ShowPanel(PanelType::PanelClassificacao, true);
    if (!athleteId.isEmpty())
        loadScannedCard(athleteId);
}

void PanelClassificacaoCtrl::loadScannedCard(const QString &athleteId)
{
    // Into the search field too, so "Localizar" after a weigh-in loads the same athlete again.
    m_idAtleta->setText(athleteId);
    onButtonLocalizarClicked();
}

void PanelClassificacaoCtrl::keepChoices() const
{
    s_choices.kept = true;
    s_choices.event = m_ddEvento->currentText();
    s_choices.modality = m_ddModalidade->index();
    s_choices.classification = m_ddClassificacao->index();
    s_choices.weightQualifier = m_ddPeso->index();
}

void PanelClassificacaoCtrl::restoreChoices()
{
    if (!s_choices.kept)
        return;
    const auto restore = [](Dropdown *dd, int index) {
        if (index >= 0 && index < dd->options().size())
            dd->setIndex(index);
    };
    restore(m_ddModalidade, s_choices.modality);
    restore(m_ddClassificacao, s_choices.classification);
    restore(m_ddPeso, s_choices.weightQualifier);
    // The event by its text: the list is the server's and may have changed meanwhile.
    restore(m_ddEvento, m_ddEvento->options().indexOf(s_choices.event));
}

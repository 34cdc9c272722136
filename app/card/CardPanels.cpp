// SPDX-License-Identifier: MIT
#include "CardPanels.h"

#include "AnnuityStatus.h"

#include "CardLog.h"
#include "DeviceServices.h"
#include "DorvelController.h"
#include "ImageModel.h"
#include "PanelsController.h"
#include "TextLabel.h"
#include "UserInfo.h"

#include <QDate>

namespace CardPanels {

const UserInfo &currentUser()
{
    DorvelController::CreateUserAcademia();
    return *DorvelController::userInfo;
}

void showPanel(PanelType type)
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(type, true);
}

void setFullBrightness(bool on)
{
    if (DeviceServices *device = DeviceServices::instance())
        device->setFullBrightness(on);
}

void showPhoto(const UserInfo &user, ImageModel *view)
{
    if (user.photo.isEmpty())
        return;
    const QImage photo = QImage::fromData(user.GetPhotoBytes());
    if (photo.isNull()) {
        qCWarning(lcCard) << "the athlete's photo does not decode; the card keeps the old one";
        return;
    }
    view->setImage(photo);
}

QColor annuityColor(const UserInfo &user)
{
    switch (AnnuityStatus::state(user.anuidade, QDate::currentDate().year())) {
    case AnnuityStatus::State::Current:
        return kCurrentColor;
    case AnnuityStatus::State::Overdue:
        return kOverdueColor;
    case AnnuityStatus::State::Unknown:
        break;
    }
    return {};
}

void showAnnuityStatus(const UserInfo &user, TextLabel *label)
{
    const auto state = AnnuityStatus::state(user.anuidade, QDate::currentDate().year());
    label->setText(AnnuityStatus::verdictText(state));
    label->setColor(annuityColor(user));
    label->setVisible(state != AnnuityStatus::State::Unknown);
}

} // namespace CardPanels

// SPDX-License-Identifier: MIT
#include "CardPanels.h"

#include "CardLog.h"
#include "DeviceServices.h"
#include "DorvelController.h"
#include "ImageModel.h"
#include "PanelsController.h"
#include "UserInfo.h"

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

} // namespace CardPanels

// SPDX-License-Identifier: MIT
#pragma once

#include "ImageModel.h"

// A sprite-like picture (logos, belt images, card faces).
class ImageView : public ImageModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
public:
    using ImageModel::ImageModel;
};

// SPDX-License-Identifier: MIT
#include "RawImage.h"

void RawImage::setLiveSource(QObject *source)
{
    if (m_liveSource == source)
        return;
    m_liveSource = source;
    Q_EMIT liveSourceChanged(source);
}

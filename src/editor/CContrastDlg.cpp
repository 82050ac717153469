/*
 * Sets up the shared value dialog from the contrast row's first argument.
 */
#include "editor/CContrastDlg.h"

CContrastDlg::CContrastDlg(QWidget* parent)
    : CValueDlg(*FindPictureEdit(PictureEditKind::Contrast)->valueDialog,
                PictureEditArgumentOf(PictureEditKind::Contrast, 0), parent)
{}

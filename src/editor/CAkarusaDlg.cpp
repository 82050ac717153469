/*
 * Sets up the shared value dialog from the brightness row and its first argument.
 */
#include "editor/CAkarusaDlg.h"

CAkarusaDlg::CAkarusaDlg(QWidget* parent)
    : CValueDlg(*FindPictureEdit(PictureEditKind::Brightness)->valueDialog,
                PictureEditArgumentOf(PictureEditKind::Brightness, 0), parent)
{}

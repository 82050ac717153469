/*
 * Asks for a template name and saves the card under it, stopping silently when the user backs out.
 * The name is looked up before anything is written: a built-in template's name is refused, and
 * another template's name needs a Yes to be replaced.
 */
#include "editor/TemplateSaving.h"

#include <QInputDialog>

#include "card/TemplateGallery.h"
#include "platform/CardFileMessages.h"
#include "platform/MessageService.h"

namespace {

inline constexpr const char* kTemplateSaveTitle = "テンプレートとして保存";
inline constexpr const char* kTemplateNamePrompt = "テンプレートの名前:";
inline constexpr const char* kTemplateSaveFailed = "テンプレートを保存できませんでした。";
inline constexpr const char* kTemplateExists = "同じ名前のテンプレートがあります。置き換えますか？";
inline constexpr const char* kTemplateNameBuiltIn =
    "その名前は組み込みのテンプレートの名前です。ほかの名前を付けてください。";

}  // namespace

void OnSaveAsTemplate(const CHagiroDoc& card, QWidget* parent)
{
    bool given = false;
    const QString name = QInputDialog::getText(parent, QString::fromUtf8(kTemplateSaveTitle),
                                               QString::fromUtf8(kTemplateNamePrompt), QLineEdit::Normal, {}, &given)
                             .trimmed();
    // Cancelling and giving a name of spaces only end the same way, without a message.
    if (!given || name.isEmpty())
        return;
    const std::optional<GalleryEntry> existing = FindGalleryEntry(name.toStdString());
    if (existing && existing->builtIn != nullptr) {
        AfxMessage(QString::fromUtf8(kTemplateNameBuiltIn), MsgIcon::Information, MsgButtons::Ok, parent);
        return;
    }
    // The question comes up only if the name is taken. Any answer but Yes leaves without saving.
    if (existing &&
        AfxMessage(QString::fromUtf8(kTemplateExists), MsgIcon::Question, MsgButtons::YesNo, parent) != MsgResult::Yes)
        return;
    // A successful save shows no message, and a failed one adds the reason from the result.
    if (const CardFileResult saved = SaveCardAsTemplate(card, name.toStdString()); !saved)
        AfxMessage(QString::fromUtf8(kTemplateSaveFailed) + "\n" + QString::fromStdString(CardFileProblemText(saved)),
                   MsgIcon::Warning, MsgButtons::Ok, parent);
}

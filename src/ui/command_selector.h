#pragma once

#include <array>

#include <QString>
#include <QtGlobal>

#include "view/view_state.h"

namespace quelmora {

/// What picking an entry of the command list does besides the redraw that follows it.
enum class CommandKind {
    ChooseFile,   ///< CurrentFile = the open dialog's choice; cancel ends the program
    Quit,         ///< ends the program
    Separator,    ///< nothing but the redraw
    Reload,       ///< File_Draw(CurrentFile)
    ClearLabels,  ///< every label removed
    ApplyPreset,  ///< the entry's view preset
};

struct CommandEntry {
    const char* text;  ///< the entry as listed, UTF-8, of the translation context "CommandList"
    CommandKind kind;
    Preset preset = Preset::Oblique;  ///< used by ApplyPreset only
};

/// The command list in list order.
inline constexpr std::array kCommandEntries{
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "ファイル"), CommandKind::ChooseFile},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "終了"), CommandKind::Quit},
    CommandEntry{"--------------", CommandKind::Separator},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "補助線 表示/非表示"), CommandKind::ApplyPreset,
                 Preset::ToggleAux},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "再描画"), CommandKind::Reload},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "ラベルクリア"), CommandKind::ClearLabels},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "向き：斜め"), CommandKind::ApplyPreset,
                 Preset::Oblique},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "向き：上面"), CommandKind::ApplyPreset,
                 Preset::Top},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "向き：正面"), CommandKind::ApplyPreset,
                 Preset::Front},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh1：0"), CommandKind::ApplyPreset,
                 Preset::Sh1Zero},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh1：90"), CommandKind::ApplyPreset,
                 Preset::Sh1Ninety},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh1：-90"), CommandKind::ApplyPreset,
                 Preset::Sh1MinusNinety},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh2：0"), CommandKind::ApplyPreset,
                 Preset::Sh2Zero},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh2：90"), CommandKind::ApplyPreset,
                 Preset::Sh2Ninety},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Sh2：-90"), CommandKind::ApplyPreset,
                 Preset::Sh2MinusNinety},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "サイズ：大"), CommandKind::ApplyPreset,
                 Preset::SizeLarge},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "サイズ：小"), CommandKind::ApplyPreset,
                 Preset::SizeSmall},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "位置：下"), CommandKind::ApplyPreset,
                 Preset::PositionBottom},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "位置：中心"), CommandKind::ApplyPreset,
                 Preset::PositionCentre},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Z比：0.7"), CommandKind::ApplyPreset,
                 Preset::ZRatio07},
    CommandEntry{QT_TRANSLATE_NOOP("CommandList", "Z比：1.0"), CommandKind::ApplyPreset,
                 Preset::ZRatio10},
};

/// The entry the list shows after it is filled.
inline constexpr int kInitialCommandIndex = 6;

/// Returns the first entry of @p kind.
[[nodiscard]] constexpr const CommandEntry& commandOfKind(CommandKind kind) {
    for (const CommandEntry& entry : kCommandEntries) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return kCommandEntries.front();
}

/// Returns the text of entry @p index (0..20) in the interface's language.
[[nodiscard]] QString commandText(int index);

}  // namespace quelmora

#pragma once
// Command IDs of menus, tool bar and accelerators. The framework's IDs keep their numbers so the
// tables of texts and prompts read the same as the resources they describe.

#include "model/ToolCommands.h"

// The tools' commands are in model/ToolCommands.h, where the picture operations' rows see them.
enum CommandId : int {
    // framework
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // to 57631
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,  // one above the other
    ID_WINDOW_TILE_VERT = 57652,  // side by side
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    // application
    ID_IMAGE_BROWSER_FOLDER = 32771,
    ID_IMAGE_BROWSER_CHANGE = 32773,
    ID_TEXT_BROWSER_FOLDER = 32774,
    ID_TEXT_BROWSER_CHANGE = 32775,
    ID_INSERT_PICTURE = 32776,
    ID_INSERT_TEXT_FILE = 32777,
    ID_BROWSER_TEXT = 32779,
    ID_BROWSER_PICTURE = 32780,
    ID_SENDER_REGISTER = 32802,
    ID_SENDER_POSTAL = 32808,
    ID_SENDER_ADDRESS = 32809,
    ID_SENDER_NAME = 32810,
    ID_SENDER_FAMILY6 = 32811,
    ID_SENDER_FAMILY1 = 32812,
    ID_SENDER_FAMILY2 = 32813,
    ID_SENDER_FAMILY3 = 32814,
    ID_SENDER_FAMILY4 = 32815,
    ID_SENDER_FAMILY5 = 32816,
    ID_SENDER_PHONE = 32817,
    ID_SENDER_REFRESH = 32818,
    ID_NEW_VERTICAL_CARD = 32830,
    ID_NEW_HORIZONTAL_CARD = 32831,
    ID_EXPORT_GIF = 32837,
    ID_IMAGE_BROWSER_AT_START = 32839,
    ID_TEXT_BROWSER_AT_START = 32840,
    ID_PRINT_MODE_STANDARD = 32848,
    ID_PRINT_MODE_CONVERT = 32849,
    ID_AUTO_FIT = 32852,
    // Exports at print resolution, after the GIF export.
    ID_EXPORT_PNG = 32870,
    ID_EXPORT_JPEG = 32871,
    ID_EXPORT_PDF = 32872,
    // Printer offsets: the test sheet and the offsets of the chosen printer.
    ID_PRINT_CALIBRATION = 32873,
    // The picture sides, then the address sides of the same contacts.
    ID_PRINT_BOTH_SIDES = 32874,
    // Zoom of the card window.
    ID_VIEW_ZOOM_IN = 32880,
    ID_VIEW_ZOOM_OUT = 32881,
    ID_VIEW_ZOOM_ACTUAL = 32882,
    ID_VIEW_ZOOM_FIT = 32883,
    // The card's ground to its edges.
    ID_CARD_BACKGROUND = 32895,
    // The profile default of Save As's 「写真をカードに含めて保存」.
    ID_PACK_PHOTOS_DEFAULT = 33120,
    // The order of the selected pictures: 最前面へ, 前面へ, 背面へ, 最背面へ.
    ID_ORDER_TO_FRONT = 32900,
    ID_ORDER_FORWARD = 32901,
    ID_ORDER_BACKWARD = 32902,
    ID_ORDER_TO_BACK = 32903,
    // The texts' further styles and the date (after the range the added picture tools take).
    ID_TEXT_EXTRAS = 33100,
    ID_INSERT_DATE = 33101,
    // 整列: lining up and spreading the picked items, and whether they line up on the card.
    ID_ALIGN_LEFT = 33102,
    ID_ALIGN_CENTRE = 33103,
    ID_ALIGN_RIGHT = 33104,
    ID_ALIGN_TOP = 33105,
    ID_ALIGN_MIDDLE = 33106,
    ID_ALIGN_BOTTOM = 33107,
    ID_DISTRIBUTE_ACROSS = 33108,
    ID_DISTRIBUTE_DOWN = 33109,
    ID_ALIGN_TO_CARD = 33110,
    // The template gallery: a new card from a template, a card kept as a template.
    ID_NEW_FROM_TEMPLATE = 32890,
    ID_SAVE_AS_TEMPLATE = 32891,
    // The stamp palette of the card window.
    ID_STAMP_PALETTE = 32892,
};

constexpr int kRecentFileCount = 8;

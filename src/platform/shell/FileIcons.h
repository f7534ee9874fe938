// The desktop's small icons for files and folders, as indexes into one shared image list.
#pragma once

#include <string_view>

#include "platform/widgets/ImageList.h"

// The first images. Each has an index of its own, even where the icon theme draws two alike.
enum TStockIcon { siComputer, siDrive, siFolder, siOpenFolder, siMappedFolder, siFile };

TImageList& SystemImages();

// Goes by the name's extension; the file itself is not read.
int FileIconIndex(std::string_view fileName);

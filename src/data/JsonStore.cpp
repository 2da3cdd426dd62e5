/*
 * Joins the data folder and a bare file name with a slash.
 */
#include "data/JsonStore.h"

std::string JsonStore::FilePathOf(const std::string& fileName) {
    return Storage::DataFolder() + "/" + fileName;
}

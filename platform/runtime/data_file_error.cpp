/*
 * Hands std::runtime_error the finished message, so what() needs nothing stored here.
 */
#include "platform/runtime/data_file_error.h"

DataFileError::DataFileError(const std::string& message) : std::runtime_error(message) {}

DataFileError::DataFileError(const std::string& path, const std::string& fault)
    : std::runtime_error(path + ": " + fault) {}

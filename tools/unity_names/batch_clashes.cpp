/*
 * Finds the names that two or more entries of a unity batch define for themselves. ReadUnityBatch
 * lexes the unity source and keeps the quoted path of each include; BatchClashes fetches each
 * path's text through `read`, gathers its file-local names in a map by key, and turns each key
 * with two or more entries into one message. An empty result means no clash was found.
 */
#include "tools/unity_names/batch_clashes.h"

#include <map>
#include <utility>

#include "tools/unity_names/file_local_names.h"
#include "tools/unity_names/source_tokens.h"

UnityBatch ReadUnityBatch(const std::string& file, const std::string& text) {
  UnityBatch batch{file, {}};
  for (const Directive& directive : LexSource(text).directives) {
    if (directive.name != "include") continue;
    const size_t open = directive.rest.find('"');
    // Without a quote `open` is npos and `open + 1` wraps to 0; this search fails too, so
    // `#include <map>` adds no source.
    const size_t close = directive.rest.find('"', open + 1);
    if (open != std::string::npos && close != std::string::npos)
      batch.sources.push_back(directive.rest.substr(open + 1, close - open - 1));
  }
  return batch;
}

std::vector<std::string> BatchClashes(const UnityBatch& batch, const std::function<std::string(const std::string&)>& read) {
  std::vector<std::string> messages;
  // Each name with the files (and lines) that define it, in the batch's order.
  std::map<std::string, std::vector<std::pair<std::string, FileLocalName>>> defined;
  for (const std::string& source : batch.sources) {
    // FileLocalNames gives a key once per text, so a list's length counts batch entries, not
    // repeated definitions inside one file.
    for (const FileLocalName& name : FileLocalNames(read(source))) defined[name.key].push_back({source, name});
  }
  for (const auto& [key, files] : defined) {
    if (files.size() < 2) continue;
    std::string message = batch.file + ": \"" + key + "\" is defined for itself alone by " +
                          std::to_string(files.size()) + " files of one batch, where it is one name:";
    for (const auto& [source, name] : files)
      message += "\n    " + source + ":" + std::to_string(name.line) + " (" + name.kind + ")";
    message += "\n  A second function of that name is an overload that can change which one a call reaches. Give "
               "one a name of its own, or compile one of the files alone.";
    messages.push_back(message);
  }
  return messages;
}

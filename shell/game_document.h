// The document the single-document frame requires. It holds nothing of the
// game: a file may be opened or saved, but only its name is kept, as the
// title shown in the window caption.
#pragma once

#include <QString>

namespace soribe {

class GameDocument {
 public:
  // Back to the untitled new document.
  bool OnNewDocument();
  // Takes the file as the document without reading it; false, changing
  // nothing, when it cannot be opened for reading.
  bool OnOpenDocument(const QString& path);
  // Writes the file empty and takes it as the document; false, changing
  // nothing, when it cannot be written.
  bool OnSaveDocument(const QString& path);

  const QString& GetTitle() const { return title_; }
  // Empty until the document has been opened or saved.
  const QString& GetPathName() const { return path_; }

 private:
  void SetPathName(const QString& path);

  QString title_;
  QString path_;
};

}  // namespace soribe

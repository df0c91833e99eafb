#pragma once

#include <QTranslator>

// Qt's own texts in one language (file and input dialogs, standard buttons).
// Where the language has only Qt's older, incomplete catalogue, the complete
// catalogue of another region of the same language answers what that one
// lacks: Portuguese takes the Brazilian texts behind the European ones.
class QtCatalogue : public QTranslator
{
    Q_OBJECT

public:
    explicit QtCatalogue(QObject *parent = nullptr);

    // Loads the catalogues for the language `code` ("de", "pt_PT") from
    // `folder`; false when there is none. Only a name shaped as a language
    // code reaches the file system.
    bool loadLanguage(const QString &code, const QString &folder);
    // The files loaded, the one asked first first.
    QStringList files() const { return m_files; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    QTranslator m_behind;
    QStringList m_files;
};

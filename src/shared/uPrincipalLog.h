#pragma once
// The trace-file reader: the run's trace files by day ("SqlQuery/yyyy_mm_dd" of the program folder), one of
// them shown with its nesting ("***INICIO" opens a routine, "***FIM" closes it), and a search.
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFmPrincipalLog final : public ui::Form {
public:
    explicit TFmPrincipalLog(QWidget* parent = nullptr);

    void CarregaArquivos();                      // the days and their files, newest first
    bool AbreArquivo(const QString& caminho);    // false when it cannot be read
    // Selects the next line (after the current one, wrapping round) holding the text; false when none does.
    bool Localizar(const QString& texto);
    int Ocorrencias(const QString& texto) const; // lines holding the text
    QString ArquivoAberto() const { return sArquivo; }

    QTreeWidget* tvArquivos;                     // days and files
    QTreeWidget* tvLog;                          // the file's lines
    QLineEdit* edLocalizar;
    QPushButton* btLocalizar;
    QLabel* lbResultado;

private:
    void tvArquivosChange(QTreeWidgetItem* item);
    void btLocalizarClick();
    QString sArquivo;
};

extern TFmPrincipalLog* FmPrincipalLog;

// The dispatcher's entry: only for a master user; tracing is off while the reader is open and comes back as
// it was. False (and nothing shown) for any other user.
bool MostraPrincipalLog();

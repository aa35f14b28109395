#pragma once
// "Redução Z - Importação e Conferência" (fmPreReducaoZ): the fiscal printer's daily Z reductions imported
// from the EFD ICMS/IPI file, checked against the day's consumer-sale documents and written as one "RZ"
// document per day.
#include "platform/ui/Form.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Ui { class TfmPreReducaoZ; }
class QLineEdit;

// One "C405" record of the file.
struct ReducaoZLida {
    int linha = 0;   // 1-based
    QDate data;
    int cro = 0, crz = 0, coo = 0;
    double grandeTotal = 0, vendaBruta = 0;
};
// What the import reads of an EFD file: the period of its "0000" record and its "C405" records; the lines of
// the "C405" records with a date, integer or decimal out of the EFD's form (a sign, "nan", "1e308", too many
// digits), and the field and text of the first of them; how many lines are EFD records at all.
struct ArquivoEFD {
    QDate inicio, fim;
    std::vector<ReducaoZLida> reducoes;
    QList<int> invalidas;
    QString motivoPrimeiraInvalida;   // VL_BRT "nan"
    int registros = 0;
};
ArquivoEFD LeLinhasEFD(const QStringList& linhas);
// The file in the encoding of the setting "Importacao/CodificacaoEFD" (ISO-8859-1 when not set). A file in
// another encoding (UTF-16, UTF-8 where Latin-1 is expected), not a text, or without any EFD record is refused
// with a notice that says so, and the abort.
ArquivoEFD LeArquivoEFD(const QString& caminho);

// Empties both staging tables and commits.
void EsvaziaPreReducao();
// One notice for the refused records (their count and the first one's line and field). Stages every day of the
// file that no "RZ" document holds yet (the others are skipped with the notice), with
// its breakdown by tax situation and ICMS rate from the day's series "03" items. Staging numbers follow the
// highest of the staged days and of the reductions already written.
void ImportaReducoesZ(const ArquivoEFD& arquivo);

// The point-of-sale settings the writing needs, read from "MorCfgCf.xml" of the program folder into the
// module's cdsConfiguracao; a missing file, row or field: "Não foi Possível carregar informações do Cupom."
// and the abort.
struct ConfiguracaoCupom {
    QString operacao, cliente, filial, caixa;
};
ConfiguracaoCupom CarregaConfiguracaoCupom();

// Writes each staged day of the period with a gross sale other than 0 whose series "03" documents add up to it:
// the "RZ" document, its items, the reduction row, the day's items stamped and its staging removed, as one unit
// per day. A day that fails stays staged whole and the next one is written.
void GravaReducoesZ(const QDate& inicio, const QDate& fim);

class TfmPreReducaoZ final : public ui::Form {
public:
    explicit TfmPreReducaoZ(QWidget* parent = nullptr);
    ~TfmPreReducaoZ() override;

    QLineEdit& Inicio();
    QLineEdit& Fim();
    void sbPesquisarClick();
    void btImportarClick();
    void btGravarClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    QDate Data(const QLineEdit& e) const;
    std::unique_ptr<Ui::TfmPreReducaoZ> ui_;
};
extern TfmPreReducaoZ* fmPreReducaoZ;

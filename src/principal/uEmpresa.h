#pragma once
// The company parameter editor of the master user: the current branch's EA row in fifteen tabs whose
// controls are built from the layout table when a tab is shown, the branches' grid, the parameter search,
// and the export and import of the parameters.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmEmpresa; }
class QKeyEvent;
class QLabel;
class QTabWidget;
class QWidget;

// One row of the layout table: a label (Field is its caption) or the list or edit box of an EA column.
struct TParamList {
    QString Name, Field, Items;    // Items: a list's entries each followed by ";"; "*" for a masked edit
    int Left = 0, Top = 0, Width = 0;
    QString Container, Class;      // "TLabel", "TDBComboBox", "TDBEdit"
};
// The 946 rows, made from the parameter catalogue and the tabs' field lists.
const QList<TParamList>& sParamList();
// The caption of the tab that holds a container.
QString AbaDoContainer(const QString& container);
// A colour stored as "$00BBGGRR" (the search's light red is 14803455).
QColor CorBGR(int valor);
// The manual page of a parameter: the installation's manual address with "nome_fisico" set to the column.
QString EnderecoManualParametro(const QString& campo);

class TfmEmpresa final : public ui::Form {
public:
    explicit TfmEmpresa(QWidget* parent = nullptr);
    ~TfmEmpresa() override;

    // Builds the run-time controls of a container (tab or panel) and frees them again.
    void CriarListaAba(QWidget* container);
    void DestruirListaComponente(QWidget* container);
    // The search: marks the hits and answers the notice's text ("" when cancelled).
    QString Pesquisar();
    void AssinalaItensAba();
    // F9 and F8.
    void EnviarParametroEmail();
    void RecebeParametroEmail();
    // Imports an export file; "" when it applied, else the message shown.
    QString ImportarArquivoParametros(const QString& arquivo);
    // The text of the export of the current record.
    QString TextoExportacao() const;

    void dbgdFiliaisDblClick();
    void btLogotipoClick();
    void btPesquisaFreteClick();
    void laImpressoraClick(const QString& arquivo, const QString& cabecalho);
    void laMensagemClick(const QString& tipo, int numero, bool simNao);
    void laLogoOSClick(const QString& chave);
    void laEmailBaixaClick();
    void laAjustarScrollClick();
    void pcGeralChange(int indice);

    QTabWidget* Abas() const;
    db::Query quOperacaoServico;
    QSet<QString> sItensPesquisa;   // names of the hit rows

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    QWidget* ContainerDaAba(int indice) const;
    void LigarRotulos();
    std::unique_ptr<Ui::TfmEmpresa> ui_;
    int abaAtual_ = -1;
};
extern TfmEmpresa* fmEmpresa;

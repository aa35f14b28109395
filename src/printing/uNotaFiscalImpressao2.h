#pragma once
// The second invoice layout: every element of the form on the page at the layout's positions, the items
// written one text line per item into column texts composed at each page start.
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class TqrNotaFiscalImpressao2 {
public:
    TqrNotaFiscalImpressao2();
    ~TqrNotaFiscalImpressao2();

    db::Query quNotaFiscal;
    db::Query quProdutos;
    report::Report& qrNotaFiscalImpressao2() { return *relatorio_; }

    // The five keys into both datasets, both opened.
    void AbrirDocumento(const QString& documento, const QString& filial, const QString& operacao,
                        const QString& cliente, const QString& serie);
    void CarregarConfiguracao(const QString& arquivo);
    void Visualizar();
    report::PrintResult Imprimir(const ui::PrintOptions& opcoes = {});

    QString OpcaoLayout(int linha) const { return opcoes_.value(linha); }
    QString sImpressora;                       // line 128, stored only
    QString sMascaraValorUnitario = "###,###,##0.00";
    QStringList Memo(const QString& nome) const { return memos_.value(nome.toLower()); }

    QString qrlaFaturaPrint();
    QString NFRetornarBancoNome();
    QString RetornaTotalPorCFOP();
    QString RetornaMensagemOperacaoItens();
    QString RetornaDescricaoItem();
    bool PossuiProdutoImune();

private:
    void QuickRepBeforePrint();
    void QuickRepStartPage();
    void ImprimirProdutosServicos();
    void VerificaMensagensFixas();
    void LigaEventos();
    void AvisaLayoutIncompleto(const QString& arquivo, int linha, const QString& motivo);
    report::ReportObject& El(const QString& nome) const;
    void Linha(const QString& nome, const QString& linha) { memos_[nome.toLower()] << linha; }
    QString T(const char* campo) const;
    double N(const char* campo) const;
    QString P(const char* campo) const;
    double PN(const char* campo) const;
    QString EA(const char* parametro) const;

    std::unique_ptr<report::Report> relatorio_;
    QHash<int, QString> opcoes_;
    QHash<QString, QString> legendas_;
    QHash<QString, QStringList> memos_;
    QHash<QString, std::function<void(QString&)>> impressao_;
    bool bNovoForm = false;
    bool bMascara = false;
    bool bPrimeiraPagina = true;
    bool bAvisouLayout = false;
    int pagina_ = 0;
    int iContadorLegenda = 0;
    double rTotalServico = 0;
};

#pragma once
// The working state of one receivable split, shared by the files of its steps (not for other folders).
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasReceber.h"
#include <QDate>
#include <QString>
#include <optional>
#include <utility>

struct TdmFinanceiro::Desdobramento {
    ArgumentosDesdobra a;          // the arguments; a.valor is the running value
    financeiro::Registro tabela;   // the payment-term table (AFVT0101)
    financeiro::Registro doc;      // the document row (ACEM1401) of the split's keys; empty when none
    QString modo;                  // CRDESDOBRASEMCENTAVO
    int vezes = 0;                 // QUANTAS_VEZES
    QString tipoDocumento;
    QString diaSemana;             // the customer's clDIASEMANA
    int contratoPedido = 0;        // the order's ACCODIGO
    int tipoPagamento = 0;         // IDCODIGO
    QString vendedorAux;
    QDate base;                    // base of the due dates
    QString banco, representante;
    double valorOS = 0;            // CRVALOROS of every regular instalment
    double imposto = 0, frete = 0, porte = 0;
    double parcelas = 0, quebra = 0;
    bool quebraNaUltima = false;
    int parcela = 1;               // the instalment counter
    int sequencia = 1;             // the next sequence
    int recibo = 0;                // a credit receipt issued by the credits
    bool manuais = false;          // the manual due days wrote the instalments
    // the company's parameters every instalment reads, read at the first one
    struct Parametros {
        QString precoVenda, geraVista, contaComissao, previsaoCaixa, caixaPelaOrigem, mostraPrevisao;
    };
    std::optional<Parametros> parametros;
    bool Efeito(regrasreceber::EfeitoDesdobra e) const { return regrasreceber::ModoDesdobramento(modo).efeito & e; }
    // the document row's amount (0 for a null column or no row)
    double Doc(const char* coluna) const { return doc.Numero(coluna); }
    QString T(const char* coluna) const { return tabela.Texto(coluna); }
    double N(const char* coluna) const { return tabela.Numero(coluna); }
};

// The names the split's titles read, once each while it lasts (TdmFinanceiro::Nome); forgotten when it ends.
struct TdmFinanceiro::LembraNomes {
    explicit LembraNomes(TdmFinanceiro& f) : f_(f), antes_(std::exchange(f.nomesLembrados_, NomesLembrados{}))
    {
    }
    ~LembraNomes() { f_.nomesLembrados_ = std::move(antes_); }
    LembraNomes(const LembraNomes&) = delete;
    LembraNomes& operator=(const LembraNomes&) = delete;

private:
    TdmFinanceiro& f_;
    std::optional<NomesLembrados> antes_;
};

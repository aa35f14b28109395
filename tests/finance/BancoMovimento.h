#pragma once
// The cash movement tests' database: the finance fixture with the discount and interest accounts 000700 and
// 000710, the company's cash options at their plain values, an open receivable (00001, 000100, 1, "01") of
// 100.00 due 05/03/2024, a cash package that answers every write-off, the account search answered with
// `contaEscolhida` and the fiscal part, whose next book row takes the date a movement defines (`DataLivro`).
#include "BancoFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uServicosExternos.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class BancoMovimento : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
        Conta("000700", "Descontos", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N', XCMODO = 'A', XCATIVO = 'S'");
        Conta("000710", "Juros", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N', XCMODO = 'A', XCATIVO = 'S'");
        Empresa("CXAVISABAIXA = 'N', CXESTORNO = 'N', CRJUROSAUTOMATICO = 'N', CXJUROSDEFAULT = '', "
                "CXDESCONTODEFAULT = '', CXBAIXAGRAVAOBS = 'N', CRPREVISAOCX = 'N', CXBANCODEFAULT = 'N', "
                "CBLOTEDIARIO = 'N', UGVERVALORDESDOBRE = 'N', CPOPCAO = 'N', SENHACAIXA = '', "
                "CXIMPEDERETROATIVO = 'N'");
        TituloAberto(1, 100.00);
        siblings::Register("Mor3Cxa70", "BaixarContasReceber", [](QVariantList&) { return QVariant(true); });
        financeiro::JanelasFinanceiro().SelecionaContaCaixa = [this](QString& conta) {
            conta = contaEscolhida;
            return !contaEscolhida.isEmpty();
        };
    }
    void TearDown() override
    {
        financeiro::JanelasFinanceiro().SelecionaContaCaixa = nullptr;
        ServicosExternosFinanceiro().SelecionaCxMovimentoComplemento = nullptr;
        BancoFinanceiro::TearDown();
    }
    void TituloAberto(int sequencia, double valor, const QString& extra = {})
    {
        Titulo("00001", "000100", sequencia, "01",
               QString("VALOR_DOCUMENTO = %1, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' ', DATA_EMISSAO = '2024-02-05', "
                       "DATA_VENCIMENTO = '2024-03-05'")
                       .arg(valor, 0, 'f', 2) +
                   (extra.isEmpty() ? QString() : ", " + extra));
    }
    // A receipt of the title typed and saved as a window does.
    void Recebe(double entrada, double saida = 0, const QString& sequencia = "1",
                const std::function<void(db::Query&)>& antes = {})
    {
        db::Query& q = F().quCXMov;
        F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
        q.Insert();
        q.FieldByName("VALOR_ENTRADA").SetAsFloat(entrada);
        q.FieldByName("VALOR_SAIDA").SetAsFloat(saida);
        q.FieldByName("CONTA").SetAsString("000010");
        q.FieldByName("CODIGO_BANCO").SetAsString("000200");
        q.FieldByName("LOCAL").SetAsString("01");
        q.FieldByName("NUMERO_DOCUMENTO").SetAsString("000100");
        q.FieldByName("CLFOCODIGO").SetAsString("00001");
        q.FieldByName("CODIGO_HISTORICO").SetAsString("R");
        q.FieldByName("COD").SetAsString(sequencia);
        q.FieldByName("CRSEQUENCIA").SetAsString(sequencia);
        q.FieldByName("DATA_MVTO").SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        q.FieldByName("HISTORICO").SetAsString("Receb. balcão");
        if (antes)
            antes(q);
        q.Post();
        Confirma();
    }
    QVariant Tit(const QString& coluna, int sequencia = 1)
    {
        Confirma();
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '000100' and SEQUENCIA = %2")
                         .arg(coluna)
                         .arg(sequencia));
    }
    QVariant Mov(const QString& coluna, const QString& conta, const QString& condicao = "1 = 1")
    {
        Confirma();
        return Valor(QString("select first 1 %1 from ACXM9201 where CONTA = '%2' and %3 order by CONTROLE")
                         .arg(coluna, conta, condicao));
    }
    int Movimentos() { return Valor("select count(*) from ACXM9201").toInt(); }
    // A message or question shown whose text contains the text given.
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    QDate DataLivro() const { return dmFiscal() ? dmFiscal()->UltimaDataMovimento().date() : QDate(); }
    QString contaEscolhida;
};

// The code lists the finance datasets show their one- and two-letter columns in, as one table of data, and
// the handlers that read it.
#include "finance/dmFinanceiroInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "shared/uGlobal.h"
#include <QString>
#include <vector>

namespace financeiro {

const std::vector<ListaCodigos>& ListasFinanceiro()
{
    static const std::vector<ListaCodigos> l{
        // receivable titles
        {"quReceber", "SITUACAO_DOCUMENTO", {}, "CRSITUACAO"},
        {"quReceber", "TIPO_DOCUMENTO", {}, "CRTIPO"},
        {"quReceber", "CRBORDEROTIPO", {{"S", "Simples"}, {"D", "Descontado"}, {"V", "Devolvido"}}, "", Outro::Texto,
         "Nenhum", Entrada::DaListaOuTexto},
        {"quReceber", "CRIMPRESSODUPLICATA", {}, "SIMNAO"},
        {"quReceber", "CRIRRECUPERAVEL", {}, "SIMNAO"},
        {"quReceber", "CRPREMIO", {}, "SIMNAOOUTROS"},
        {"quRecEnt", "CRENTIPO", {}, "CRTIPO"},
        // payable titles
        {"quPagar", "SITUACAO", {}, "CPSITUACAO"},
        {"quPagar", "TIPO_DCTO", {}, "CPTIPO"},
        {"quPagar", "TIPO_JURO", {{"D", "Diário"}, {"M", "Mensal"}}},
        {"quPagar", "DUPLICATA_ANUENCIA", {{"S", "Sim"}, {"N", "Não"}}},
        {"quPagar", "DUPLICATA_PROTESTADA", {{"S", "Sim"}, {"N", "Não"}}},
        {"quPagar", "PGLIBERADO", {}, "SIMNAO"},
        // cash-flow accounts
        {"quCXContas", "TIPO_CONTA",
         {{"V", "V - Custos Sobre Vendas (CMV/CSV/CMP) "}, {"R", "R - Receita"}, {"O", "O - Outros Custos"},
          {"S", "S - Custos de Exceção"}, {"N", "N - Receitas de Exceção"}, {"A", "A - Aplicação"},
          {"I", "I - Somente Valor Para Informação"}, {"D", "D - Descontos Concedidos"}},
         "", Outro::Codigo},
        {"quCXContas", "CONTA_DE_DESPESA",
         {{"S", "S - Fixo"}, {"N", "N - Outros"}, {"V", "V - Veículo"}, {"C", "C - Combustível"}, {"T", "T - Tarifa"}},
         "", Outro::Vazio, "", Entrada::DaLista},
        {"quCXContas", "XCMODO", {{"A", "Analítico"}, {"S", "Sintético"}}},
        {"quCXContas", "CONTA_DE_BANCO", {}, "SIMNAO"},
        {"quCXContas", "TRANSFERE_SALDO", {}, "SIMNAO"},
        {"quCXContas", "SEPARAR_CONTA", {}, "SIMNAO"},
        {"quCXContas", "XCATIVO", {}, "SIMNAO"},
        {"quCXContas", "XCCCUSTOOBRIG", {}, "SIMNAO"},
        {"quCXContas", "XCCTANAOEXPCONT", {}, "SIMNAO"},
        {"quContaVal", "OVTIPO", {{"I", "Informativo"}, {"D", "Devolução"}, {"J", "Juros"}}},
        // cheques
        {"quCheque", "TIPO_LANCAMENTO",
         {{"C", "Cliente"}, {"F", "Fornecedor"}, {"D", "Devolução"}, {"B", "Baixado"}, {"E", "Descontado"},
          {"O", "Outros"}},
         "", Outro::Vazio, "", Entrada::DaLista},
        {"quCheque", "CHSITUACAO",
         {{"P", "P - Pago"}, {"D", "D - Devolvido"}, {"E", "E - Descontado"}, {"O", "O - Outros"}, {"A", "A - Aberto"}}},
        // payment types
        {"quTipoPagamento", "IDTIPOPAG",
         {{"1", "1 - Boleto"}, {"2", "2 - Cartão Crédito"}, {"3", "3 - Cartão Débito"}, {"4", "4 - Cheque"},
          {"5", "5 - Depósito"}, {"6", "6 - Dinheiro"}, {"7", "7 - Vale"}, {"8", "8 - Outros"}, {"9", "9 - Devolução"}},
         "", Outro::Codigo, "", Entrada::DaListaOuZero, true},
        {"quTipoPagamento", "DIASEMANAREEMBOLSO",
         {{"1", "1 - Domingo"}, {"2", "2 - Segunda - Feira"}, {"3", "3 - Terça - Feira"}, {"4", "4 - Quarta - Feira"},
          {"5", "5 - Quinta - Feira"}, {"6", "6 - Sexta - Feira"}, {"7", "7 - Sábado"}}},
        {"quTipoPagamento", "IDATIVO", {{"S", "Sim"}, {"N", "Não"}}},
        {"quTipoPagamento", "PDIARIO", {}, "SIMNAO"},
        {"quTipoPagamento", "CDIARIO", {}, "SIMNAO"},
        {"quTipoPagamento", "IMPRIMEBOLETO", {}, "SIMNAO"},
        // cost centres: the code table's kind "I" names the codes outside the list
        {"quCCusto", "CCTIPO", {{"C", "C - Centro de Custo"}, {"O", "O - Obra"}}, "", Outro::Vazio, "",
         Entrada::Nenhuma, false, "I"},
    };
    return l;
}

const ListaCodigos* ListaDe(const QString& dataset, const QString& coluna)
{
    for (const ListaCodigos& l : ListasFinanceiro())
        if (dataset.compare(l.dataset, Qt::CaseInsensitive) == 0 && coluna.compare(l.coluna, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString TextoDoCodigo(const ListaCodigos& l, const QVariant& valor)
{
    if (db::IsNullValue(valor) && !*l.dominio)
        return l.outro == Outro::Texto ? QString::fromUtf8(l.textoOutro) : QString();
    const QString codigo = l.inteiro ? QString::number(valor.toLongLong()) : valor.toString();
    if (*l.dominio)
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    for (const CodigoTexto& c : l.codigos)
        if (codigo == QString::fromUtf8(c.codigo))
            return QString::fromUtf8(c.texto);
    if (*l.codigoTabela && !codigo.trimmed().isEmpty() && dmGlobal)
        return dmGlobal->CarregaDado("IDTEXTO", "AUGC72ID",
                                     "where IDID = " + StrToSQL(l.codigoTabela) + " and IDCARACTER = " + StrToSQL(codigo));
    switch (l.outro) {
    case Outro::Codigo: return codigo;
    case Outro::Texto: return QString::fromUtf8(l.textoOutro);
    case Outro::Vazio: break;
    }
    return {};
}

void EntradaDoTexto(const ListaCodigos& l, db::Field& f, const QString& texto)
{
    for (const CodigoTexto& c : l.codigos)
        if (texto == QString::fromUtf8(c.texto)) {
            if (l.inteiro)
                f.SetAsInteger(QString::fromLatin1(c.codigo).toInt());
            else
                f.SetAsString(QString::fromLatin1(c.codigo));
            return;
        }
    switch (l.entrada) {
    case Entrada::DaListaOuTexto: f.SetAsString(texto); return;
    case Entrada::DaListaOuZero: f.SetAsInteger(0); return;
    case Entrada::DaLista:
    case Entrada::Nenhuma: return;   // other texts change nothing
    }
}

void LigaListas(db::DataSet& ds)
{
    for (const ListaCodigos& l : ListasFinanceiro()) {
        if (ds.Name.compare(l.dataset, Qt::CaseInsensitive) != 0)
            continue;
        db::Field* f = ds.FindField(QString::fromLatin1(l.coluna));
        if (!f)
            continue;
        const ListaCodigos* lista = &l;
        f->OnGetText = [lista](db::Field& campo, QString& texto, bool) { texto = TextoDoCodigo(*lista, campo.Value()); };
        if (l.entrada != Entrada::Nenhuma)
            f->OnSetText = [lista](db::Field& campo, const QString& texto) { EntradaDoTexto(*lista, campo, texto); };
    }
}

QString TextoTipoReceber(const QString& codigo) { return RetornaSituacaoEquivalente(codigo, "CRTIPO"); }

} // namespace financeiro

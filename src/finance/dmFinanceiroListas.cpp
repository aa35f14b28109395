// The code lists the finance datasets show their one- and two-letter columns in, as one table of data, and
// the handlers that read it.
#include "finance/dmFinanceiroInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "shared/uGlobal.h"
#include <QString>
#include <vector>

namespace financeiro {

// Translates stored codes into the texts users see and typed texts back into codes, driven by one
// table with a row for each dataset column. LigaListas matches the rows to a dataset by name and
// installs the field handlers: reading goes through TextoDoCodigo, typing through EntradaDoTexto.
// Those handlers and the callers of ListaDe hold pointers to the rows, so the table has to stay
// built and unchanged while the program runs. A row either carries its own codes or names a domain
// that RetornaSituacaoEquivalente resolves, and it also says what happens to values outside its
// list.
const std::vector<ListaCodigos>& ListasFinanceiro()
{
    // Built once, on the first call. The values are positional: dataset, column, codes, domain,
    // treatment of other codes, the text for them, treatment of typed text, integer flag,
    // code-table kind and label, so a member inserted in the middle of ListaCodigos shifts the
    // rows that follow that order. The order of codes matters too: the FormatoData rows use their
    // first and last codes by position, so "R" must stay in front and "C" at the end. Texts are
    // compared whole when typed, trailing blanks included.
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
        // cash movements
        {"quCXMov", "CODIGO_HISTORICO", {{"S", "Sim"}, {"N", "Não"}, {"P", "Pagamento"}, {"R", "Recebimento"}}},
        {"quCXMov", "XMPREVISAOCONTA", {{"S", "Sim"}, {"L", "Lançamento Complementar"}}, "", Outro::Texto, "Não"},
        {"quCXMov", "RECEITA_SN", {}, "SIMNAO"},
        {"quCXMov", "XMCONTABILIZA", {}, "SIMNAO"},
        // bank records
        {"quBanco", "BCTIPOPESSOA", {{"0", "0 - Não informado"}, {"1", "1 - CPF"}, {"2", "2 - CNPJ"}, {"9", "9 - Outros"}}},
        {"quBanco", "BCCNABFORMACADASTRO", {{"1", "1 - Com Cadastro"}, {"2", "2 - Sem Cadastro"}}},
        {"quBanco", "BCCNABIDTITULO", {{"A", "A - Aceite"}, {"N", "N - Não Aceite"}, {"S", "S - Sim"}}, "", Outro::Vazio,
         "", Entrada::DaLista},
        {"quBanco", "BCCNABBAIXACODIGO",
         {{"1", "1 - Baixar/Devolver"}, {"2", "2 - Não Baixar / Não Devolver"}, {"3", "3 - Utilizar Perfil Cedente"}}},
        {"quBanco", "BCCNABLAYOUT", {{"0", "0 - CNAB 240"}, {"1", "1 - CNAB 400"}, {"2", "2 - CNAB 400 c/ Msg"}}},
        {"quBanco", "BCCNABORIGEMDADOS", {{"1", "1 - Dados da Empresa"}, {"2", "2 - Cadastro do Banco"}}},
        {"quBanco", "BCIDVALORDOCUMENTO", {{"L", "Liquido"}, {"B", "Bruto"}}},
        {"quBanco", "BCCNABIDVALORDOCUMENTO", {{"L", "Líquido"}}, "", Outro::Texto, "Bruto"},
        {"quBanco", "BCAVISOJUROS", {{"P", "Percentual"}, {"V", "Valor"}}, "", Outro::Texto, "Nenhum"},
        {"quBanco", "BCAVISOMULTA", {{"P", "Percentual"}, {"V", "Valor"}, {"C", "Converter Percentual em Valor"}}, "",
         Outro::Texto, "Nenhum"},
        {"quBanco", "BCAVISOPROTESTO", {{"S", "Sim"}}, "", Outro::Texto, "Não"},
        {"quBanco", "BCAVISODESCONTO", {{"P", "Porcentagem"}, {"C", "Converter Porcentagem em Valor"}}, "", Outro::Texto,
         "Não"},
        {"quBanco", "BCTIPOVENC",
         {{"1", "1 - Vencimento Normal"}, {"2", "2 - Á Vista"}, {"3", "3 - Contra Apresentação"}, {"4", "4 - Automático"}}},
        {"quBanco", "BCATIVO", {}, "SIMNAO"},
        {"quBanco", "BCIMPRESSAONF", {}, "SIMNAO"},
        {"quBanco", "BCCNABTIPOPAG",
         {{"1", "1 - Valor - Descontos + Outros recebimentos - Abatimentos - Outras despesas"},
          {"2", "2 - Valor + Juros - Desconto - Abatimento"},
          {"3", "3 - Valor + Juros"},
          {"4", "4 - Valor - Descontos + Outros recebimentos + Juros - Abatimentos"},
          {"5", "5 - Valor - Descontos + Outros recebimentos + Juros - Despesas de cobrança - Abatimento - Outras despesas."},
          {"6", "6 - Valor nominal do título"}},
         "", Outro::Vazio, "", Entrada::AntesDoHifen, true},
        // the layout of a bank's return file
        {"quBancoRetorno", "RETIPODTPG", {{"R", "ddmmaa"}, {"A", "aammdd"}, {"I", "aaaammdd"}, {"C", "ddmmaaaa"}}, "",
         Outro::Texto, "ddmmaaaa", Entrada::FormatoData},
        {"quBancoRetorno", "RETIPODTCX", {{"R", "ddmmaa"}, {"A", "aammdd"}, {"I", "aaaammdd"}, {"C", "ddmmaaaa"}}, "",
         Outro::Texto, "ddmmaaaa", Entrada::FormatoData},
        {"quBancoRetorno", "RETIPODTVC", {{"R", "ddmmaa"}, {"A", "aammdd"}, {"I", "aaaammdd"}, {"C", "ddmmaaaa"}}, "",
         Outro::Texto, "ddmmaaaa", Entrada::FormatoData},
        {"quBancoRetorno", "REORIGEM", {{"D", "Débito"}}, "", Outro::Texto, "Boleto"},
        {"quBancoRetorno", "RETPORTEBANC", {{"D", "D-Descontar"}, {"S", "S-Somar"}, {"N", "N - Nenhum"}}},
        {"quBancoRetorno", "RETSOMADESP", {{"D", "D - Destacar"}, {"S", "S - Somar"}, {"N", "N - Nenhum"}}},
        {"quBancoRetorno", "RETIPODOCUMENTO", {}, "CRTIPO"},
        // the CNAB payment fields of a payable
        {"quPagar", "PGCNABTIPOPAG",
         {{"10", "10 - Dividendos"}, {"15", "15 - Debêntures"}, {"20", "20 - Fornecedores"}, {"22", "22 - Tributos"},
          {"30", "30 - Salários"}, {"40", "40 - Fundos de Investimentos"}, {"50", "50 - Sinistros DE Seguros"},
          {"60", "60 - Despesas Viajante em Trânsito"}, {"80", "80 - Representantes Autorizados"},
          {"90", "90 - Benefícios"}, {"98", "98 - Diversos"}},
         "", Outro::Vazio, "", Entrada::Nenhuma, false, "", "Tipo de Pagamento CNAB"},
        {"quPagar", "PGCNABFDOC",
         {{"01", "01 - Crédito em Conta"}, {"02", "02 - Pagamento de Aluguel / Condomínio"},
          {"03", "03 - Pagamento de Duplicata / Títulos"}, {"04", "04 - Pagamento de Dividendos"},
          {"05", "05 - Pagamento de Mensalidade Escolar"}, {"06", "06 - Pagamento de Salários"},
          {"07", "07 - Pagamento de Fornecedores / Honorários"}, {"08", "08 - Operações de Câmbio / Fundos"},
          {"09", "09 - Repasse de Arrecadação / Pagamento de Tributos"},
          {"10", "10 - Transferência Internacional de Reais"}, {"11", "11 - DOC para Poupança"},
          {"12", "12 - DOC para Depósito Judicial"}, {"13", "13 - Pensão Alimentícia"}, {"21", "21 - Efetivo Privado"},
          {"22", "22 - Efetivo Público Estatutário"}, {"23", "23 - Efetivo Público CLT"}, {"25", "25 - Efetivo Militar"},
          {"31", "31 - Autônomo Privado"}, {"34", "34 - Autônomo Público Desvinculado"},
          {"41", "41 - Temporário Privado"}, {"42", "42 - Temporário Público Estatutário"},
          {"43", "43 - Temporário Público CLT"}, {"44", "44 - Temporário e Público Desvinculado"},
          {"45", "45 - Temporário Militar"}, {"51", "51 - Estagiário Privado 54 Estagiário Público Desvinculado"},
          {"61", "61 - Aposentado Privado"}, {"65", "65 - Aposentado Militar"},
          {"66", "66 - Aposentado Público Inativo"}, {"71", "71 - Pensionista Privado"},
          {"75", "75 - Pensionista Militar"}, {"76", "76 - Pensionista Público Inativo"},
          {"81", "81 - Comissionado e Privado"}, {"82", "82 - Comissionado e Público Estatutário"},
          {"83", "83 - Comissionado e Público CLT"}, {"84", "84 - Comissionado e Público Desvinculado"},
          {"85", "85 - Comissionado e Público Militar"}, {"86", "86 - Comissionado e Público Inativo"},
          {"99", "99 - Outros"}},
         "", Outro::Vazio, "", Entrada::AntesDoHifen, false, "", "Finalidade DOC CNAB"},
        {"quPagar", "PGCNABFTED",
         {{"00001", "00001 - Pagamento de Impostos, Tributos e Taxas"},
          {"00002", "00002 - Pagamento a Concessionárias de Serviço Público"},
          {"00003", "00003 - Pagamento de Dividendos"}, {"00004", "00004 - Pagamento de Salários"},
          {"00005", "00005 - Pagamento de Fornecedores"}, {"00006", "00006 - Pagamento de Honorários"},
          {"00007", "00007 - Pagamento de Aluguéis e Taxas e Condomínio"},
          {"00008", "00008 - Pagamento de Duplicatas e Títulos"}, {"00009", "00009 - Pagamento de Honorários"},
          {"00010", "00010 - Crédito em Conta"}, {"00011", "00011 - Pagamento a Corretoras"},
          {"00016", "00016 - Crédito em Conta Investimento"},
          {"00200", "00200 - Transferência Internacional de Reais"},
          {"00201", "00201 - Ajuste Posição Mercado Futuro"}, {"00202", "00202 - Repasse de valores do BNDES"},
          {"00203", "00203 - Liquidação de compromisso com BNDES"},
          {"00205", "00205 - Contrato referenciado em Ações/Índices de Ações – BV/BMF"},
          {"00300", "00300 - Restituição de Imposto de Renda"}, {"00500", "00500 - Restituição de Prêmio de Seguros"},
          {"00501", "00501 - Pagamento de indenização de Sinistro de Seguro"},
          {"00502", "00502 - Pagamento de Prêmio de Co-seguro"}, {"00503", "00503 - Restituição de prêmio de Co-seguro"},
          {"00504", "00504 - Pagamento de indenização de Co-seguro"},
          {"00505", "00505 - Pagamento de prêmio de Resseguro"},
          {"00506", "00506 - Restituição de prêmio de Resseguro"},
          {"00507", "00507 - Pagamento de Indenização de Sinistro de Resseguro"},
          {"00508", "00508 - Restituição de Indenização de Sinistro de Resseguro"},
          {"00509", "00509 - Pagamento de Despesas com Sinistros"},
          {"00510", "00510 - Pagamento de Inspeções/Vistorias Prévias"},
          {"00511", "00511 - Pagamento de Resgate de Título de Capitalização"},
          {"00512", "00512 - Pagamento de Sorteio de Título de Capitalização"},
          {"00513", "00513 - Pagamento de Devolução de Mensalidade de Título de Capitalização"},
          {"00514", "00514 - Restituição de Contribuição de Plano Previdenciário"},
          {"00515", "00515 - Pagamento de Benefício Previdenciário de Pecúlio"},
          {"00516", "00516 - Pagamento de Benefício Previdenciário de Pensão"},
          {"00517", "00517 - Pagamento de Benefício Previdenciário de Aposentadoria"},
          {"00518", "00518 - Pagamento de Resgate Previdenciário"},
          {"00519", "00519 - Pagamento de Comissão de Corretagem"},
          {"00520", "00520 - Pagamento de Transferências/Portabilidade de Reserva de Seguro/Previdência"},
          {"99999", "99999 - Outros"}},
         "", Outro::Vazio, "", Entrada::AntesDoHifen, false, "", "Finalidade TED CNAB"},
        {"quPagar", "PGCNABTIPODOC",
         {{"01", "01 - Crédito em Conta Corrente no Itaú"}, {"02", "02 - Cheque Pagamento/Administrativo"},
          {"03", "03 - Doc C"}, {"05", "05 - Crédito em Conta Poupança no Itaú"},
          {"06", "06 - Crédito em Conta Corrente de mesma Titularidade"}, {"07", "07 - Doc D"},
          {"10", "10 - Ordem de Pagamento à Disposição"},
          {"11", "11 - Ordem de Pagamento de Acerto - Somente Retorno - Ver Observação Abaixo"},
          {"13", "13 - Pagamento de Concessionárias"}, {"16", "16 - Darf Normal"},
          {"17", "17 - GPS - Guia da Previdência Social"}, {"18", "18 - Darf Simples"},
          {"19", "19 - Iptu/Iss/Outros Tributos Municipais"}, {"21", "21 - Darj"}, {"22", "22 - Gare - SP Icms"},
          {"25", "25 - Ipva"}, {"27", "27 - Dpvat"}, {"30", "30 - Pagamento de Títulos em Cobrança no Itaú"},
          {"31", "31 - Pagamento de Títulos em Cobrança em Outros Bancos"},
          {"32", "32 - Nota Fiscal - Liquidação Eletrônica"}, {"35", "35 - Fgts - Gfip"},
          {"41", "41 - Ted - Outro Titular"}, {"43", "43 - Ted - Mesmo Titular"}, {"60", "60 - Cartão Salário"},
          {"91", "91 - Gnre e Tributos com Código de Barras"}},
         "", Outro::Vazio, "", Entrada::Nenhuma, false, "", "Tipo Documento CNAB"},
        // cost centres: the code table's kind "I" names the codes outside the list
        {"quCCusto", "CCTIPO", {{"C", "C - Centro de Custo"}, {"O", "O - Obra"}}, "", Outro::Vazio, "",
         Entrada::Nenhuma, false, "I"},
    };
    // A reference to the static vector, never a copy: pointers taken from a temporary copy would
    // dangle.
    return l;
}

// Both names are compared without regard to case, and the first matching row wins, so a second row
// for the same column would never be found here. The result is null when the column has no row,
// which callers have to check; otherwise the pointer stays good for the rest of the run.
const ListaCodigos* ListaDe(const QString& dataset, const QString& coluna)
{
    for (const ListaCodigos& l : ListasFinanceiro())
        if (dataset.compare(l.dataset, Qt::CaseInsensitive) == 0 && coluna.compare(l.coluna, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

// Tries its sources in a fixed order: null value, domain, the row's own codes, code table, then
// the row's rule for other codes. For XMPREVISAOCONTA, "S" gives "Sim", while a null and an
// unknown "X" both give "Não".
QString TextoDoCodigo(const ListaCodigos& l, const QVariant& valor)
{
    // Null has to be settled before the conversion below, which would turn an integer column's
    // null into 0: an empty IDTIPOPAG would then show "0" instead of nothing. A row with a domain
    // goes on, and its null is looked up there as an empty code.
    if (db::IsNullValue(valor) && !*l.dominio)
        return l.outro == Outro::Texto ? QString::fromUtf8(l.textoOutro) : QString();
    // Integer columns are compared by the text of their number, so a stored 3 finds "3 - Cartão
    // Débito". Other columns compare the stored string exactly: a lower-case letter or a padding
    // blank makes the code an unlisted one.
    const QString codigo = l.inteiro ? QString::number(valor.toLongLong()) : valor.toString();
    // A domain answers for the whole row; its code list, code table and fallback text are not
    // consulted after this.
    if (*l.dominio)
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    // The row's own codes come before the code table, so a CCTIPO of "C" or "O" costs no query.
    for (const CodigoTexto& c : l.codigos)
        if (codigo == QString::fromUtf8(c.codigo))
            return QString::fromUtf8(c.texto);
    // Only CCTIPO names a code-table kind. Its codes outside the list are read from AUGC72ID, and
    // the answer is returned even when empty, so the fallback below serves that row only for a
    // blank code or while dmGlobal is not set.
    if (*l.codigoTabela && !codigo.trimmed().isEmpty() && dmGlobal)
        return dmGlobal->CarregaDado("IDTEXTO", "AUGC72ID",
                                     "where IDID = " + StrToSQL(l.codigoTabela) + " and IDCARACTER = " + StrToSQL(codigo));
    // An unlisted "X" shows as "X" in TIPO_CONTA, as nothing in CONTA_DE_DESPESA and as "Nenhum"
    // in BCAVISOJUROS.
    switch (l.outro) {
    case Outro::Codigo: return codigo;
    case Outro::Texto: return QString::fromUtf8(l.textoOutro);
    case Outro::Vazio: break;
    }
    return {};
}

// The way back from TextoDoCodigo. A text equal to one in the list stores that text's code, and
// only when none matches does the row's Entrada decide. Domain rows have no codes of their own, so
// their texts go straight to that second step.
void EntradaDoTexto(const ListaCodigos& l, db::Field& f, const QString& texto)
{
    // The comparison is exact, case and blanks included, and if two codes shared a text the first
    // would be stored.
    for (const CodigoTexto& c : l.codigos)
        if (texto == QString::fromUtf8(c.texto)) {
            // The integer flag picks the setter: "2 - Cartão Crédito" is stored as the number 2,
            // while a text column such as PGCNABFDOC keeps "07" with its leading zero.
            if (l.inteiro)
                f.SetAsInteger(QString::fromLatin1(c.codigo).toInt());
            else
                f.SetAsString(QString::fromLatin1(c.codigo));
            return;
        }
    // Reached only by text that is not in the list.
    switch (l.entrada) {
    // Lets a code be typed directly: "V" in CRBORDEROTIPO is stored as it is and then shows as
    // "Devolvido".
    case Entrada::DaListaOuTexto: f.SetAsString(texto); return;
    // For IDTIPOPAG, whose unknown codes show as themselves, a text outside the list is stored as
    // 0 and therefore displays "0".
    case Entrada::DaListaOuZero: f.SetAsInteger(0); return;
    case Entrada::AntesDoHifen: {
        // the part before the first "-", trimmed; a text without one stores nothing (a number: 0)
        const int hifen = texto.indexOf('-');
        // "07 - abc" gives "07". A text that starts with the hyphen gives an empty code, the same
        // as a text without one.
        const QString codigo = hifen < 0 ? QString() : texto.left(hifen).trimmed();
        if (l.inteiro) {
            bool ok = false;
            // The conversion is checked because the part before the hyphen may be words: "2 - x"
            // stores 2, "abc - x" stores 0.
            const int n = codigo.toInt(&ok);
            f.SetAsInteger(ok ? n : 0);
        } else {
            f.SetAsString(codigo);
        }
        return;
    }
    // In RETIPODTPG the text "aammdd" was already matched above and stored "A". Here a typed "R"
    // stays "R", while a lone "A" becomes "C". That last code is also the format shown for unknown
    // codes, "ddmmaaaa", so what is displayed and what is stored agree.
    case Entrada::FormatoData:
        // the first code may also be typed as itself; any other text is the last code
        if (!l.codigos.empty() && texto == QString::fromLatin1(l.codigos.front().codigo))
            f.SetAsString(texto);
        else if (!l.codigos.empty())
            f.SetAsString(QString::fromLatin1(l.codigos.back().codigo));
        return;
    // The field keeps its previous value, so a mistyped text is dropped rather than stored.
    // LigaListas installs no typing handler for Nenhuma, so that case is met only when this
    // function is called directly.
    case Entrada::DaLista:
    case Entrada::Nenhuma: return;   // other texts change nothing
    }
}

// Has to run once the dataset has its name and its fields, because both are used to find the rows.
// It replaces handlers already set on the listed columns, so a special handler for one of them
// must be assigned afterwards. Running it again sets the same handlers once more and adds nothing.
void LigaListas(db::DataSet& ds)
{
    for (const ListaCodigos& l : ListasFinanceiro()) {
        if (ds.Name.compare(l.dataset, Qt::CaseInsensitive) != 0)
            continue;
        // A column the dataset does not have is skipped, so the table may list more columns than a
        // given dataset opens with.
        db::Field* f = ds.FindField(QString::fromLatin1(l.coluna));
        if (!f)
            continue;
        // The handlers run long after this loop, so they capture a pointer to the static row and
        // not anything that belongs to the loop.
        const ListaCodigos* lista = &l;
        // Rows without a label leave the column's existing title alone.
        if (*l.rotulo)
            f->DisplayLabel = QString::fromUtf8(l.rotulo);
        // The unnamed flag is ignored, so the field gives the same text whichever way it is asked.
        // EntradaDoTexto can therefore recognise an unchanged listed text and store the same code
        // again.
        f->OnGetText = [lista](db::Field& campo, QString& texto, bool) { texto = TextoDoCodigo(*lista, campo.Value()); };
        // With Nenhuma the field keeps whatever typing behaviour it had before.
        if (l.entrada != Entrada::Nenhuma)
            f->OnSetText = [lista](db::Field& campo, const QString& texto) { EntradaDoTexto(*lista, campo, texto); };
    }
}

// For callers that hold a code but no field; it uses the same "CRTIPO" domain as the
// TIPO_DOCUMENTO row of quReceber, so both show the same wording.
QString TextoTipoReceber(const QString& codigo) { return RetornaSituacaoEquivalente(codigo, "CRTIPO"); }

} // namespace financeiro

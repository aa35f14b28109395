// The fields of the finance datasets as rows of data (name, kind, width, caption, display format, edit
// mask, options, select expression), and the statements written from them.
#include "finance/dmFinanceiroInterno.h"
#include "core/uDataMod.h"
#include <QString>
#include <QStringList>
#include <list>
#include <vector>
#include <QByteArray>

namespace financeiro {

namespace {

using TipoCampo = db::FieldType;
// Groups thousands and shows two decimals, so 1234.5 appears with its thousands separated and as
// .50, and 0 appears as 0.00. It affects display only; the field keeps its full value.
constexpr const char* MOEDA = "###,###,##0.00";
// The mask has a second role: DeclaraCampos compares each field's mask with this text and attaches
// the date validation when they are equal. A date with another mask, or with none, is declared
// without that handler, so changing the mask of a single field also removes its validation.
constexpr const char* DATA = "!99/99/99;1;_";
// Default caption of joined columns. An entry that should show a real heading must pass its own,
// as the account's PAI column does.
constexpr const char* JUNTADA = "Não Disponível";

// tamanho becomes the size of the declared field, so it should follow the width of the database
// column. The options come last and default to none, which makes an ordinary column that is stored
// and may be edited.
Campo Texto(const char* nome, int tamanho, const char* rotulo, unsigned opcoes = 0)
{
    return {nome, TipoCampo::ftString, tamanho, rotulo, "", "", opcoes};
}
// Chooses a float with the two-decimal format and nothing more. Percentages are declared with it
// too, so the kind of a value has to be read from its caption.
Campo Dinheiro(const char* nome, const char* rotulo) { return {nome, TipoCampo::ftFloat, 0, rotulo, MOEDA}; }
// Without a format the number is shown as it is. Sequence and movement numbers held in float
// columns rely on this, since the money format would give them decimals.
Campo Numero(const char* nome, const char* rotulo, const char* formato = "")
{
    return {nome, TipoCampo::ftFloat, 0, rotulo, formato};
}
// A format such as "00000" pads the display only: 42 is shown as 00042 while the stored value
// stays 42. There is no place for options here, so a required integer is written out as a full row
// in the lists below.
Campo Inteiro(const char* nome, const char* rotulo, const char* formato = "")
{
    return {nome, TipoCampo::ftInteger, 0, rotulo, formato};
}
// The default mask brings the date validation with it. Columns the program stamps, such as
// UGMODIFICADO, are written out as plain ftDateTime rows without a mask and so go without it.
Campo Data(const char* nome, const char* rotulo, const char* mascara = DATA)
{
    return {nome, TipoCampo::ftDateTime, 0, rotulo, "", mascara};
}
// Size 0 because a memo has no fixed width; it is an ordinary stored column and goes into the
// insert and the update.
Campo Memo(const char* nome, const char* rotulo) { return {nome, TipoCampo::ftMemo, 0, rotulo}; }
// The two flags do different work: NaoGravado keeps the column out of the insert and update and
// lets ColunasJuntadas pick it up, and SoLeitura makes the field read-only on screen. origem is an
// expression such as "cli.NOME", whose table alias must exist in the select that uses it.
Campo Juntada(const char* nome, int tamanho, const char* origem, const char* rotulo = JUNTADA)
{
    return {nome, TipoCampo::ftString, tamanho, rotulo, "", "", NaoGravado | SoLeitura, origem};
}
// Calculado alone keeps the field out of the stored columns, and the absence of NaoGravado keeps
// it out of the joined ones. It therefore appears in no statement, and its value has to be
// supplied when the dataset calculates its fields.
Campo CalculadoTexto(const char* nome, int tamanho, const char* rotulo)
{
    return {nome, TipoCampo::ftString, tamanho, rotulo, "", "", Calculado};
}

// The numbered columns of a title ("PAG1" .. "PAG9"), each name kept for the table's life.
const char* Nome(const QString& nome)
{
    // Campo holds bare character pointers, so the generated text needs an owner that outlives it.
    // A list does not move its elements when it grows, so pointers handed out earlier stay valid.
    // It gains one entry per call and is not emptied; the calls below sit inside the one-time
    // construction of the static tables, which bounds it.
    static std::list<QByteArray> nomes;
    // UTF-8 is needed because captions such as "1º Valor Reparcelamento" hold characters beyond
    // ASCII and DeclaraCampos reads captions back as UTF-8. Column names are read as Latin-1,
    // which gives the same result as long as they are plain ASCII.
    nomes.push_back(nome.toUtf8());
    return nomes.back().constData();
}

} // namespace

// ---------------------------------------------------------------- receivable titles
const std::vector<Campo>& CamposReceber()
{
    // The table is built on the first call and the same vector is handed to each later caller, so
    // its pointers and references stay good for the life of the program. The order of the rows is
    // the order in which the fields are declared and in which the columns appear in the insert and
    // the update.
    static const std::vector<Campo> c = [] {
        std::vector<Campo> v{
            Texto("NUMERO_DOCUMENTO", 6, "Nº do Documento", Obrigatorio),
            Texto("CODIGO_CLIENTE", 5, "Código Cliente", Obrigatorio),
            Texto("CODIGO_FILIAL", 2, "Filial", Obrigatorio),
            Texto("CODIGO_VENDEDOR", 6, "Código Vendedor"),
            Data("DATA_EMISSAO", "Data Emissão"),
            Data("DATA_PAGAMENTO", "Data Pagamento"),
            Data("DATA_VENCIMENTO", "Data Vencimento"),
            {"SEQUENCIA", TipoCampo::ftFloat, 0, "Sequência", "0", "", Obrigatorio},   // a whole number
            Texto("SITUACAO_DOCUMENTO", 1, "Situação "),
            Texto("TIPO_DOCUMENTO", 2, "Tipo Pagamento"),
            Dinheiro("VALOR_DESCONTO", "Valor Desconto"),
            Dinheiro("VALOR_DEVOLUCAO", "Valor Devolução"),
            Dinheiro("VALOR_DOCUMENTO", "Valor Documento"),
            Dinheiro("VALOR_JUROS", "Valor Juros"),
            Dinheiro("VALOR_PAGO", "Valor Pago"),
            Texto("OBSERVACAO", 20, "Observação"),
            Texto("CODIGO_PORTADOR_BANCO", 3, "Código Cobrança"),
            Texto("NUMERO_DO_BANCO", 10, "Código do Banco"),
            Texto("HISTORICO", 1, "Histórico"),
            Dinheiro("OUTROS", "% Outros"),
            Numero("BONIFICACAO", "% Bonificação"),
            Dinheiro("REP", "% Representante"),
            Texto("PEDIDO", 20, "Nº do Pedido"),
        };
        // Adds PAG1 to PAG9 with the captions "Valor 1" to "Valor 9". The 23 rows above make PAG1
        // the 24th field, so a row inserted above shifts the position of what follows; code that
        // looks fields up by name does not notice.
        for (int i = 1; i <= 9; ++i)
            v.push_back({Nome(QString("PAG%1").arg(i)), TipoCampo::ftFloat, 0, Nome(QString("Valor %1").arg(i)), MOEDA});
        for (int i = 1; i <= 9; ++i)
            v.push_back(Data(Nome(QString("DATA%1").arg(i)), Nome(QString("Data %1").arg(i))));
        for (int i = 1; i <= 9; ++i)
            v.push_back(Texto(Nome(QString("OBS%1").arg(i)), 80, Nome(QString("Observações %1").arg(i))));
        // The tenth payment, date and note have meanings of their own, the invoice total, the
        // implantation date and other information. They are therefore left out of the loops, which
        // stop at 9.
        v.push_back(Dinheiro("PAG10", "Total N.F."));
        v.push_back(Data("DATA10", "Data Implantação"));
        v.push_back(Texto("OBS10", 80, "Outras Informações"));
        // The partial interest does run to 10. The tenth caption ends in a blank, so it reads
        // "Juros Parcial 10 " and a comparison with the caption has to include it.
        for (int i = 1; i <= 10; ++i)
            v.push_back(Numero(Nome(QString("CRJUROS%1").arg(i)),
                               Nome(QString("Juros Parcial %1").arg(i) + (i == 10 ? " " : "")), "0.00"));
        // Kept in a second list because the generated columns stand between the two groups; it is
        // appended below. Its joined and calculated rows come last and are filtered out by their
        // flags, not by their position, when the statements are written.
        const std::vector<Campo> resto{
            Texto("CRNOSSONUMERO", 20, "Nosso Número"),
            Dinheiro("CRVALORDESPESA", "Valor Despesas"),
            {"CRVENCIMENTOORIGINAL", TipoCampo::ftDateTime, 0, "Vencimento Original", "dd/mm/yy"},
            Dinheiro("CRVALOROS", "Valor de Ordem de Serviço"),
            Inteiro("AOCODIGO", "Código Ordem Serviço/Contrato", "000000000"),
            Texto("CRORIGEM", 1, "Origem"),
            Texto("CRNUMEROCHEQUE", 6, "Número Cheque"),
            Texto("CRCONTACORRENTE", 10, "Conta Cheque"),
            Texto("CRAGENCIA", 4, "Agência Cheque"),
            Texto("CROPERADOR", 5, "Operador"),
            Texto("CRCAIXA", 2, "Caixa"),
            Texto("OFCODIGO", 5, "Código da Operação"),
            Texto("TVCODIGO", 5, "Código Tab. Vcto."),
            {"UGMODIFICADO", TipoCampo::ftDateTime, 0, "Última Alteração"},
            Texto("CRSERIE", 2, "Série"),
            Dinheiro("CRVALORBONUS", "Valor Bonus"),
            Texto("CRDOCUMENTOORIGINAL", 6, "Documento Original"),
            Texto("CRCAIXARECEBIMENTO", 2, "Caixa do Recebimento"),
            Dinheiro("CRVALORCOMISSAO", "Valor Comissão"),
            {"UGINSERIDO", TipoCampo::ftDateTime, 0, "Data de Inserção"},
            Texto("MOMOEDA", 2, "Código Moeda"),
            Texto("CRBORDEROTIPO", 1, "Tipo Borderô"),
            {"CRBORDERODATA", TipoCampo::ftDateTime, 0, "Data Emissão Borderô"},
            Inteiro("CRBORDERONUMERO", "Número Borderô"),
            Inteiro("CRBORDERODIAJUROS", "Dias de Juros do Borderô"),
            Numero("CRBORDERODESPESA", "Borderô - Despesas"),
            Numero("CRBORDEROJUROS", "Borderô - Juros"),
            Numero("CRPERCENTUALDESCONTO", "% Desconto (Juros Banco)"),
            Numero("CRCARTORIOSEQUENCIA", "Sequência da Cobrança do Cartório"),
            Texto("CRIMPRESSODUPLICATA", 1, "Duplicada Impressa (S/N)"),
            Inteiro("RBCODIGO", "Código Recibo"),
            Numero("PGCODIGO", "Código Contas a Pagar (Parâmetro)"),
            Numero("XMCODIGO", "Código Lcto. Caixa"),
            {"CRDATACAIXA", TipoCampo::ftDateTime, 0, "Data Lançamento Caixa"},
            Texto("FOVENDEDORAUX", 5, "Vendedor Auxiliar"),
            Texto("CRCOMISSAODOCUMENTOAUX", 7, "Nº Documento Comissão Vendedor Aux."),
            Numero("CRVALORCOMISSAOAUX", "Comissão Aux. valor"),
            {"CRCOMISSAODATAAUX", TipoCampo::ftDateTime, 0, "Comissão Aux. Data"},
            Texto("CRCOMISSAOSITUACAOAUX", 50, "Comissão Aux. Situação"),
            Texto("CRCOMISSAODOCUMENTO", 7, "Nº Documento Comissão Vendedor"),
            Texto("RCCODIGOMOTIVO", 10, "Código Motivo"),
            Inteiro("CCCODIGO", "Código Centro Custo"),
            Inteiro("PCCODIGODEBITO", "Código Conta Caixa Débito"),
            Inteiro("PCCODIGOCREDITO", "Código Conta Caixa Crédito"),
            Data("CRDATAPREVISAO", "Data Previsão"),
            Memo("CROBSERVACAOADICIONAL", "Observação Adicional"),
            Data("CREMISSAOCNAB", "Data Emissão CNAB"),
            Inteiro("ICCODIGO", "IC Código"),
            Texto("CRPREMIO", 1, "Prêmio (Situação)"),
            Data("CREMISSAOINI", "Data Emis. Inicial"),
            Data("CREMISSAOFIN", "Data Emis. Final"),
            Texto("CRSITUACAOCOBRANCA", 1, "Situação Cobrança"),
            Numero("CRVALORCOMISSAOOPE", "Comissão Operador valor"),
            {"CRCOMISSAODATAOPE", TipoCampo::ftDateTime, 0, "Comissão Operador Data", "", "!99/99/00;1;_"},
            Texto("CRCOMISSAOSITUACAOOPE", 50, "Comissão Operador Situação"),
            Data("CRPREVBOLETO", "Previsão Impressão Boleto"),
            Data("CRDATABOLETO", "Data Emissão Boleto"),
            Texto("CRIRRECUPERAVEL", 1, "Irrecuperável (S/N)"),
            Numero("CRIMPOSTOS", "Impostos (1º Parcela)"),
            Texto("CRTIPOVCTO", 50, "Tipo Vcto."),
            Dinheiro("CRTOTALCHEQUE", "Total em Cheque"),
            Texto("CRPEDIDOCLI", 50, "Pedido Cliente"),
            Inteiro("ACITCODIGO", "Código Item Contrato"),
            Numero("CRDESCONTOCREDITO", "Desconto Crédito"),
            Texto("CRREMESSAGERADA", 30, "Remessa CNAB Gerada"),
            Inteiro("IDCODIGO", "Id Tipo Pagamento"),
            Inteiro("TCCODIGO", "Código CT-e"),
            Numero("CRDEBITOTARIFAS", "Débito Tarifas/Custo"),
            Texto("CRINFCOMPLEMENTAR", 200, "Informação Complementar"),
            Inteiro("FACODIGO", "Código da Fatura"),
            {"CRDATACOMPETENCIA", TipoCampo::ftDateTime, 0, "Data Competência"},
            Texto("CROBSBOLETO", 100, "Observação Boleto"),
            Inteiro("DECODIGO", "Código do Pedido de Devolução"),
            Inteiro("NFCSEQUENCIAPAGAMENTO", "Sequência da Forma de pagamento da NFC-e"),
            Inteiro("AGCODIGO", "Código do Tipo do Pagamento(NFC-e)"),
            Texto("CODREPRESENTANTE", 5, "Cód. Representante"),
            Texto("CRCHAVETEF", 50, "Chave Comunicação TEF"),
            Texto("CRTEFAUTORIZACAO", 50, "Código Autorização TEF"),
            Memo("CRTEFOBSERVACAO", "TEF Observação"),
            Texto("CRTEFCONTROLE", 20, "TEF Nº de Controle"),
            // joined
            Juntada("NOME", 60, "cli.NOME"),
            Juntada("TABVCTO", 40, "tab.DESCRICAO"),
            Juntada("FILIALNOME", 50, "emp.NOME"),
            Juntada("NOME_BANCO", 35, "bco.NOME_BANCO"),
            Juntada("NUMERO_CONTA_CORRENTE", 10, "bco.NUMERO_CONTA_CORRENTE"),
            Juntada("DESC_OP_NF", 60, "ope.DESC_OP_NF"),
            // calculated
            {"CalcSaldo", TipoCampo::ftFloat, 0, "Saldo", "#,##0.00", "", Calculado},
            {"Dias", TipoCampo::ftInteger, 0, JUNTADA, "", "", Calculado},
        };
        // Copying the rows copies only their pointers. Those lead to string literals or to the
        // texts kept by Nome, so they remain valid after resto is gone.
        v.insert(v.end(), resto.begin(), resto.end());
        return v;
    }();
    return c;
}

// ---------------------------------------------------------------- cash movements
const std::vector<Campo>& CamposCXMov()
{
    // The select behind these fields must define the aliases COrigem, CDestino, Vei, Item, Cli,
    // Forn and Emp. Origin and destination need one alias each because the same columns are read
    // from both accounts, and their fields get different names. The save reads several of these:
    // the two modes refuse synthetic accounts, the default texts fill HISTORICO, and the
    // calculated NOMECLIENTEFORNECEDOR replaces the name placeholder. The plate is written out in
    // full because Juntada has no parameter for its mask.
    static const std::vector<Campo> c{
        Texto("CONTA", 6, "Código Conta Banco/Aplicação", Obrigatorio),
        {"CONTROLE", TipoCampo::ftFloat, 0, "Controle", "", "", Obrigatorio},
        Texto("CODIGO_BANCO", 6, "Código Conta Origem/Destino"),
        Inteiro("LANCAMENTO", "Lançamento"),
        {"DATA_MVTO", TipoCampo::ftDateTime, 0, "Data", "", "!99/99/00;1;_"},
        Texto("LOCAL", 2, "Filial"),
        Texto("NUMERO_DOCUMENTO", 8, "Documento"),
        Dinheiro("VALOR_ENTRADA", "Valor Entrada"),
        Dinheiro("VALOR_SAIDA", "Valor Saída"),
        Texto("COD", 7, "Complemento"),
        Texto("CODIGO_HISTORICO", 3, "Extra Caixa"),
        {"HISTORICO", TipoCampo::ftString, 78, "Histórico", "", "", 0},
        {"RECEITA_SN", TipoCampo::ftString, 1, "Receita", "", "", 0},
        Texto("CLFOCODIGO", 5, "Cliente/Fornecedor"),
        Inteiro("CRSEQUENCIA", "Sequência Receber"),
        Texto("CPSEQUENCIA", 2, "Sequência Pagar"),
        {"XMHISTORICOADICIONAL", TipoCampo::ftString, 80, "Histórico Adicional", "", "", 0},
        Inteiro("HCCODIGO", "Histórico Padrão", "00000"),
        Inteiro("HCCODIGOADICIONAL", "Histórico Padrão Adicional"),
        Texto("XMCONTABILIZA", 1, "Contabiliza"),
        Texto("CHNUMERO", 8, "Cheque/Depósito"),
        Inteiro("XMCODIGOCOMPLEMENTO", "Lançamento Complementar"),
        Inteiro("XMCODIGOJUROS", "Lançamento de Juros"),
        Inteiro("XMCODIGODESPESA", "Lançamento de Despesa"),
        Texto("XMAGRUPA", 1, "Agrupa"),
        Texto("XMDEPOSITO", 1, "Depósito"),
        Texto("XMPREVISAOCONTA", 1, "Previsão por Conta"),
        Texto("XMCREDITO", 1, "Gerou Crédito"),
        {"XMEMISSAOCONTA", TipoCampo::ftDateTime, 0, "Emissão do Título"},
        Texto("XMPAGAMENTODETALHE", 100, "Detalhe do Pagamento"),
        Texto("XMTIPOLANCAMENTO", 1, "Tipo do Lançamento"),
        Texto("XMCONVERTIDO", 1, "Convertido"),
        Texto("XMCONCILIADO", 1, "Conciliado"),
        Numero("XMFITID", "Transação do Extrato"),
        {"EVCODIGO", TipoCampo::ftSmallint, 0, "Veículo"},
        {"IVCODIGO", TipoCampo::ftSmallint, 0, "Item do Veículo"},
        Numero("XMTRAKMINICIAL", "Km Inicial", "0.00"),
        Numero("XMTRAKMFINAL", "Km Final", "0.00"),
        Numero("XMTRALITROS", "Litros", "0.00"),
        Numero("XMTRAMINUTOINICIAL", "Minuto Inicial", "0"),
        Numero("XMTRAMINUTOFINAL", "Minuto Final", "0"),
        Inteiro("CCCODIGO", "Centro de Custo"),
        Inteiro("IDCODIGO", "Tipo de Pagamento"),
        Texto("UGORIGINADO", 2, "Originado"),
        {"UGMODIFICADO", TipoCampo::ftDateTime, 0, "Última Alteração"},
        Texto("CLCODIGOSAIDA", 5, "Cliente da Saída"),
        Texto("FOCODIGOENTRADA", 5, "Fornecedor da Entrada"),
        // joined
        Juntada("NOMEORIGEM", 40, "COrigem.DESCRICAO"),
        Juntada("MODOORIGEM", 1, "COrigem.XCMODO"),
        Juntada("CXHISTORICOPADRAO", 78, "COrigem.CXHISTORICOPADRAO"),
        Juntada("NOMEDESTINO", 40, "CDestino.DESCRICAO"),
        Juntada("MODODESTINO", 1, "CDestino.XCMODO"),
        Juntada("CXHISTORICOPADRAODEST", 78, "CDestino.CXHISTORICOPADRAO"),
        {"EVPLACA", TipoCampo::ftString, 8, JUNTADA, "", "aaa-9999;1;_", NaoGravado | SoLeitura, "Vei.EVPLACA"},
        Juntada("EVMODELO", 30, "Vei.EVMODELO"),
        Juntada("EVCONTROLE", 1, "Vei.EVCONTROLE"),
        Juntada("IVDESCRICAO", 40, "Item.IVDESCRICAO"),
        Juntada("NOME", 60, "Cli.NOME"),
        Juntada("FNOME", 60, "Forn.FNOME"),
        Juntada("NOMEFILIAL", 60, "Emp.NOME"),
        // calculated: the distance (or hours) run, the consumption per litre, the partner's name
        {"XMCALCKM", TipoCampo::ftFloat, 0, "Km Rodados", "###,###,##0.00", "", Calculado},
        {"XMCALCMEDIA", TipoCampo::ftFloat, 0, "Média", "###,###,##0.00", "", Calculado},
        CalculadoTexto("NOMECLIENTEFORNECEDOR", 60, "Cliente/Fornecedor"),
    };
    return c;
}

// ---------------------------------------------------------------- cash-flow accounts and other values
const std::vector<Campo>& CamposCXContas()
{
    // The alias Pai stands for the parent account, and its description is selected under the name
    // PAI so that it does not collide with the account's own DESCRICAO. CXHISTORICOPADRAO is 78
    // wide, like the movement's HISTORICO, but a placeholder replaced by a longer name can still
    // exceed that, which is why the save cuts the result. Modalidade and descOrdPai are calculated
    // and reach no statement.
    static const std::vector<Campo> c{
        Texto("CONTA", 6, "Conta", Obrigatorio),
        Texto("DESCRICAO", 30, "Descrição"),
        Texto("CONTA_CONTABIL", 14, "Conta Contábil"),
        Texto("CONTRA_PARTIDA", 14, "Contra Partida"),
        Texto("SENHA", 6, "Nível"),
        Texto("CONTA_DE_BANCO", 1, "Conta de Banco"),
        Texto("CONTA_DE_DESPESA", 1, "Conta de Despesa"),
        Texto("TRANSFERE_SALDO", 1, "Transfere Saldo"),
        Texto("TIPO_CONTA", 1, "Tipo da Conta"),
        Texto("LOCAL", 2, "Filial"),
        Texto("SEPARAR_CONTA", 1, "Separar Conta"),
        Numero("ULTIMO_CHEQUE", "Último Cheque"),
        Texto("TVCODIGO", 5, "Tabela de Vencimento"),
        Texto("XCCODIGOORIGEM", 6, "Conta Origem"),
        Numero("XCRATEIOPERC", "% Rateio (Conta Origem)"),
        Texto("FOCODIGO", 5, "Fornecedor"),
        Texto("CLCODIGO", 5, "Cliente"),
        Texto("XCMODO", 1, "Modo de Operação"),
        {"XCCOLUNAIMPRESSAO", TipoCampo::ftSmallint, 0, "Coluna de Impressão"},
        Texto("MOMOEDA", 2, "Moeda"),
        Texto("XCATIVO", 1, "Ativo"),
        Inteiro("PCCODIGODEBITO", "Conta Contábil Débito"),
        Inteiro("HCCODIGO", "Histórico Padrão"),
        Texto("XCCODIGOSINTETICO", 6, "Conta Sintética"),
        Texto("BCCODIGO", 3, "Banco"),
        Memo("XCUSUARIO", "Usuários"),
        Texto("XCMASCARAORDENACAO", 30, "Ordenação"),
        Texto("XCMASCARARELATORIO", 30, "Ordenação Relatório"),
        Texto("XCCCUSTOOBRIG", 1, "Centro de Custo Obrigatório"),
        Texto("XCCTACONTABILEXTERNA", 20, "Conta Contábil Externa"),
        Texto("CXCTBHISTORICOPADRAO", 400, "Histórico Contábil Padrão"),
        Texto("XCCTANAOEXPCONT", 1, "Não Exportar para Contabilidade"),
        Texto("CXHISTORICOPADRAO", 78, "Histórico Padrão"),
        Juntada("PAI", 40, "Pai.DESCRICAO", "Conta Sintética"),
        Juntada("PAIORDENACAO", 30, "Pai.XCMASCARAORDENACAO", "Ordenação da Conta Sintética"),
        CalculadoTexto("Modalidade", 30, "Modalidade"),
        CalculadoTexto("descOrdPai", 200, "Conta Sintética"),
    };
    return c;
}

// Other values tied to a title. There are no joined or calculated rows, so ColunasGravadas returns
// the complete list. The code is written out as a full row because Inteiro cannot mark a field as
// required. As in the cash movement, the payable sequence is text of two characters; the
// receivable one is a float here and an integer there.
const std::vector<Campo>& CamposContaVal()
{
    static const std::vector<Campo> c{
        {"OVCODIGO", TipoCampo::ftInteger, 0, "Código", "", "", Obrigatorio},
        Texto("OVID", 1, "Tipo do Título"),
        Dinheiro("OVVALOR", "Valor"),
        Texto("OVTIPO", 1, "Tipo"),
        {"OVDATA", TipoCampo::ftDateTime, 0, "Data"},
        Texto("OVOBSERVACAO", 100, "Observação"),
        Texto("OVEMITENTE", 5, "Emitente"),
        Texto("OVDOCUMENTO", 7, "Documento"),
        Texto("OVLOCAL", 2, "Filial"),
        Numero("CRSEQUENCIA", "Sequência Receber"),
        Texto("CPSEQUENCIA", 2, "Sequência Pagar"),
    };
    return c;
}

// No row is marked as required, so DeclaraCampos declares even CRENCODIGO as optional, and a
// missing code is not caught by the field declaration. The two dates use the default mask and are
// validated as they are typed. Each column is stored.
const std::vector<Campo>& CamposRecEnt()
{
    static const std::vector<Campo> c{
        {"CRENCODIGO", TipoCampo::ftInteger, 0, "Código"},
        Dinheiro("CRENVALOR", "Valor"),
        Texto("CRENTIPO", 2, "Tipo"),
        Data("CRENEMISSAO", "Emissão"),
        Data("CRENVENCIMENTO", "Vencimento"),
        Texto("CRDOCUMENTO", 6, "Documento"),
        Texto("CRFILIAL", 2, "Filial"),
        Texto("CLCODIGO", 5, "Cliente"),
        Texto("CRSERIE", 2, "Série"),
        Texto("VECODIGO", 20, "Pedido"),
    };
    return c;
}

// ---------------------------------------------------------------- registers
const std::vector<Campo>& CamposCheque()
{
    // Bank, branch and cheque number are required, while CHSEQUENCIA is not. XCCODIGO and XMCODIGO
    // hold the account and the number of a cash movement; the deletion of a movement removes the
    // rows of ARQCHE01 by this pair, so a cheque needs both to go with its movement. Issue and due
    // date are validated when typed; the payment and return dates have no mask and are not.
    static const std::vector<Campo> c{
        Texto("NUMERO_BANCO", 3, "Nº Banco", Obrigatorio),
        Texto("AGENCIA", 4, "Agência", Obrigatorio),
        Texto("NUMERO_CHEQUE", 6, "Nº Cheque", Obrigatorio),
        {"CHSEQUENCIA", TipoCampo::ftInteger, 0, "Sequência"},
        Texto("CONTA_CORRENTE", 18, "Conta Corrente"),
        Dinheiro("VALOR", "Valor"),
        Data("DATA_EMISSAO", "Emissão"),
        Data("DATA_VCTO", "Vencimento"),
        Texto("IMPRESSO", 1, "Impresso"),
        Texto("FILIAL", 2, "Filial"),
        Texto("DUPLICATA_CONTRATO", 6, "Título"),
        Texto("DUPLICATA_SEQUENCIA", 2, "Sequência do Título"),
        Texto("CODIGO_EMITENTE", 6, "Emitente"),
        Texto("TIPO_LANCAMENTO", 1, "Tipo de Lançamento"),
        Texto("OBSERVACAO", 500, "Observação"),
        Texto("CODIGODESTINO", 5, "Destino"),
        Texto("NOMEDESTINO", 50, "Nome do Destino"),
        Texto("XCCODIGO", 6, "Conta do Fluxo"),
        Numero("XMCODIGO", "Lançamento do Caixa"),
        Texto("CHMOTIVO", 50, "Motivo"),
        {"CHDATAPAGAMENTO", TipoCampo::ftDateTime, 0, "Data de Pagamento"},
        Texto("CHSITUACAO", 1, "Situação"),
        {"UGMODIFICADO", TipoCampo::ftDateTime, 0, "Última Alteração"},
        Texto("AUX1", 10, "Auxiliar 1"),
        Numero("AUX2", "Auxiliar 2"),
        Texto("CLFOCODIGO", 5, "Cliente/Fornecedor"),
        Texto("NOME_EMITENTE", 100, "Nome do Emitente"),
        Texto("CPFCNPJ_EMITENTE", 19, "CPF/CNPJ do Emitente"),
        Texto("SERIE_CHEQUE", 3, "Série"),
        Texto("PESSOA_CHEQUE", 1, "Pessoa"),
        Texto("PROPRIO_CHEQUE", 1, "Cheque Próprio"),
        {"CHDATADEVOLUCAO", TipoCampo::ftDateTime, 0, "Data de Devolução"},
        Texto("CHMOTIVODEVOLUCAO", 100, "Motivo da Devolução"),
        Texto("CHPGNUMERO_DOCUMENTO", 7, "Documento a Pagar"),
        Texto("CHPGSEQUENCIA_DOCUMENTO", 2, "Sequência a Pagar"),
        Texto("CHPGLOCAL", 2, "Filial a Pagar"),
        Texto("CHEMISSAPROPRIA", 1, "Emissão Própria"),
        Texto("CHLOCALIZACAO", 100, "Localização"),
        Juntada("NOME", 60, "Cli.NOME"),
    };
    return c;
}

// One row holds a currency's rates for a whole month, with one column per day. The month and the
// currency are both required. The middle part 0 of the month's mask leaves the slash out of the
// value, so 2024/05 is kept as 202405, which fits the width of 6.
const std::vector<Campo>& CamposMoeda()
{
    static const std::vector<Campo> c = [] {
        std::vector<Campo> v{
            {"ANO_MES", TipoCampo::ftString, 6, "Ano/Mês", "", "9999/99;0;_", Obrigatorio},
            {"MOEDA", TipoCampo::ftString, 2, "Moeda", "", "", Obrigatorio},
            Texto("DESCRICAO", 25, "Descrição"),
        };
        // The day is padded to two digits, so 7 gives the column D07 and the caption "Dia 07". All
        // 31 columns are declared whatever the month, and those beyond its last day simply remain
        // without a rate. Rates show four decimals, where MOEDA would round the display to two.
        for (int i = 1; i <= 31; ++i)
            v.push_back({Nome(QString("D%1").arg(i, 2, 10, QChar('0'))), TipoCampo::ftFloat, 0,
                         Nome(QString("Dia %1").arg(i, 2, 10, QChar('0'))), "###,###,##0.0000"});
        // The average is an ordinary stored column, not a calculated one, so it does not follow
        // the daily rates unless it is written.
        v.push_back({"MEDIA", TipoCampo::ftFloat, 0, "Média", "###,###,##0.0000"});
        return v;
    }();
    return c;
}

// The code is shown padded to eight digits, so 25 appears as 00000025. The postal code's mask has
// 1 as its middle part and stores the hyphen with the digits, which is why the field is 9 wide:
// five digits, the hyphen and three digits. The share is a percentage that borrows the money
// format.
const std::vector<Campo>& CamposCCusto()
{
    static const std::vector<Campo> c{
        {"CCCODIGO", TipoCampo::ftInteger, 0, "Código", "00000000", "", Obrigatorio},
        Texto("CCDESCRICAO", 50, "Descrição"),
        Dinheiro("CCVALORMAXIMO", "Valor Máximo"),
        Dinheiro("CCRATEIOPERCENTUAL", "% Rateio"),
        Dinheiro("CCVALORMEDIO", "Valor Hora"),
        Texto("CCLOCAL", 2, "Filial"),
        {"CCCEP", TipoCampo::ftString, 9, "CEP", "", "99999-999;1;_"},
        Texto("CCCIDADE", 30, "Cidade"),
        Texto("CCENDERECO", 60, "Endereço"),
        Texto("CCBAIRRO", 30, "Bairro"),
        Texto("CCUF", 2, "UF"),
        Texto("CCNUMERO", 20, "Número"),
        Texto("CCTELEFONE", 13, "Telefone"),
        Texto("CCOBSERVACAO", 100, "Observação"),
        Inteiro("CCCODIGOOBRA", "Código da Obra"),
        Texto("CCTIPO", 1, "Tipo"),
        Texto("CCCODIMPEXP", 100, "Código de Integração"),
    };
    return c;
}

// Besides the code, IDDIAS is required, so a payment type without a waiting time has to hold 0 and
// not be left blank. The two account columns are 6 wide, the same width as CONTA in the account
// table above. Rate and fee have no display format and show as many decimals as they hold.
const std::vector<Campo>& CamposTipoPagamento()
{
    static const std::vector<Campo> c{
        {"IDCODIGO", TipoCampo::ftInteger, 0, "Código", "", "", Obrigatorio},
        Texto("IDID", 1, "Tipo do Código"),
        Texto("IDCARACTER", 2, "Caracter"),
        Texto("IDTEXTO", 100, "Descrição"),
        {"IDDIAS", TipoCampo::ftInteger, 0, "Dias", "", "", Obrigatorio},
        Texto("SIGLA", 20, "Sigla"),
        Numero("TAXA", "Taxa (%)"),
        Numero("TARIFA", "Tarifa"),
        Inteiro("DIASREEMBOLSO", "Dias para Reembolso"),
        Texto("DIASEMANAREEMBOLSO", 1, "Dia da Semana do Reembolso"),
        Texto("CXCONTA", 6, "Conta de Despesa"),
        Texto("CXCONTACREDITO", 6, "Conta do Crédito"),
        Texto("SIGLADIARIO", 20, "Sigla do Diário"),
        Texto("PDIARIO", 1, "Diário"),
        Texto("CDIARIO", 1, "Diário de Crédito"),
        Texto("DESCDIARIO", 100, "Descrição do Diário"),
        Texto("CODIGOBANCO", 3, "Banco"),
        Texto("IMPRIMEBOLETO", 1, "Imprime Boleto"),
        Inteiro("IDTIPOPAG", "Tipo de Pagamento"),
        Inteiro("BACODIGO", "Bandeira"),
        Numero("QUANTAS_VEZES", "Quantas Vezes"),
        Texto("CODIGOPDV", 5, "Código Forma Pgto PDV"),
        Texto("IDATIVO", 1, "Ativo"),
        Numero("IDDESCONTOPERC", "% Desconto"),
        Numero("IDVLRMINIMO", "Valor Mínimo"),
        Texto("IDCNPJCRED", 14, "CNPJ da Credenciadora"),
    };
    return c;
}

// Both the code and the name are required. The code given by SEFAZ is a separate, optional column,
// so a flag can be registered without it. BACODIGO is also the column in which a payment type
// names its flag.
const std::vector<Campo>& CamposBandeira()
{
    static const std::vector<Campo> c{
        {"BACODIGO", TipoCampo::ftInteger, 0, "Código", "", "", Obrigatorio},
        {"BANOME", TipoCampo::ftString, 150, "Nome", "", "", Obrigatorio},
        Inteiro("BACODSEFAZ", "Código da Bandeira no SEFAZ"),
    };
    return c;
}

// ---------------------------------------------------------------- payable titles
const std::vector<Campo>& CamposPagar()
{
    // Built like the receivable titles, with two differences that matter when the two are handled
    // together: the sequence is text of two characters here and a number there, and the document
    // takes 7 characters instead of 6. LOCAL is the supplier's branch and belongs to the required
    // fields, while PGLOCAL is the branch of the title itself and is optional.
    static const std::vector<Campo> c = [] {
        std::vector<Campo> v{
            Texto("CODIGO_FORNECEDOR", 5, "Código Fornecedor", Obrigatorio),
            Texto("LOCAL", 1, "Filial do Fornecedor", Obrigatorio),
            Texto("NUMERO_DOCUMENTO", 7, "Nº do Documento", Obrigatorio),
            Texto("PGLOCAL", 2, "Filial"),
            Texto("SEQUENCIA_DOCUMENTO", 2, "Sequência", Obrigatorio),
            Dinheiro("VALOR_DCTO", "Valor Documento"),
            Dinheiro("VALOR_PAGO", "Valor Pago"),
            Dinheiro("VALOR_DESCONTO", "Valor Desconto"),
            Dinheiro("VALOR_DEVOLUCAO", "Valor Devolução"),
            Dinheiro("VALOR_JURO", "Valor Juro"),
            Dinheiro("JURO_DOCUMENTO", "Juro Pago Cartório"),
            {"PGVALORDESPESA", TipoCampo::ftFloat, 0, "Valor Despesa", "#,##0.00"},
            Dinheiro("PGVALORORIGINAL", "Valor Original"),
            Dinheiro("PERCENTUAL_PRESTACAO", "Percentual de Prestação"),
            Dinheiro("PGTOTALCHEQUE", "Total em Cheque"),
            {"PGCOTACAOBAIXA", TipoCampo::ftFloat, 0, "Cotação na Baixa", "###,###,##0.0000"},
            Data("DATA_DCTO", "Data Documento (NF)"),
            Data("DATA_EMISSAO", "Data Emissão"),
            Data("DATA_VCTO", "Data Vencimento"),
            Data("DATA_PGTO", "Data Pagamento"),
            Data("DATA_JURO", "Data Juro"),
            Data("PGDATAPREVISAO", "Data Previsão"),
            Data("PGDATACOMPETENCIA", "Data Competência"),
            {"UGMODIFICADO", TipoCampo::ftDateTime, 0, "Data Modificado"},
        };
        // Adds VALOR_PARCIAL1 to VALOR_PARCIAL9 with captions such as "1º Valor Reparcelamento".
        // The loop for the dates and the one for the notes follow, so the nine amounts stand
        // together, then the nine dates, then the nine notes, and not grouped by instalment.
        for (int i = 1; i <= 9; ++i)
            v.push_back({Nome(QString("VALOR_PARCIAL%1").arg(i)), TipoCampo::ftFloat, 0,
                         Nome(QString("%1º Valor Reparcelamento").arg(i)), MOEDA});
        // These dates go through Data and so carry the default mask and its validation, like the
        // dates written out above.
        for (int i = 1; i <= 9; ++i)
            v.push_back(Data(Nome(QString("DATA_PARCIAL%1").arg(i)), Nome(QString("%1º Data Reparcelamento").arg(i))));
        for (int i = 1; i <= 9; ++i)
            v.push_back(Texto(Nome(QString("PGOBS%1").arg(i)), 80, Nome(QString("Observações %1").arg(i))));
        // The rest of the columns, with the joined names from the aliases emp, tab and sit and the
        // two calculated fields at the end. NomeFornecedor is calculated, not joined, so the
        // select does not deliver it, unlike the supplier name of the fixed accounts, which comes
        // from f.FNOME.
        const std::vector<Campo> resto{
            Texto("SITUACAO", 1, "Situação"),
            Texto("TIPO_DCTO", 1, "Tipo de Documento"),
            Texto("TIPO_JURO", 1, "Tipo de Juro"),
            Texto("TIPO_REGISTRO", 1, "Tipo Registro"),
            Texto("DUPLICATA_ANUENCIA", 1, "Duplicata com Anuência"),
            Texto("DUPLICATA_PROTESTADA", 1, "Duplicata Protestada"),
            Texto("PARCIAL", 1, "Parcial"),
            Texto("CODIGO_HISTORICO", 1, "Código Histórico"),
            Texto("PGLIBERADO", 1, "Liberado"),
            Inteiro("ASCODIGO", "Código da Situação"),
            Texto("PGSITUACAOCOMP", 100, "Situação Complementar"),
            Inteiro("ICCODIGO", "Código Retenção"),
            Texto("CODIGO_BANCO", 4, "Código Banco"),
            Texto("CONTA_CAIXA_ACESSO", 6, "Conta Caixa/Acesso"),
            Texto("XCCODIGO", 6, "Conta Fluxo Caixa"),
            Numero("XMCODIGO", "Código Lcto. Fluxo Caixa"),
            Inteiro("CCCODIGO", "Código do Centro de Custo", "00000000"),
            Inteiro("PCCODIGODEBITO", "Código Contábil Débito"),
            Inteiro("PCCODIGOCREDITO", "Código Contábil  Crédito"),
            Texto("OFCODIGO", 5, "Código Operação"),
            Texto("SERIE_DCTO", 2, "Série Original"),
            Texto("DOCUMENTO_ORIGINAL", 10, "Documento Original"),
            Texto("PGNFEDOCUMENTO", 10, "Número Documento NF-e"),
            Texto("TVCODIGO", 5, "Tabela de Vencimento"),
            Texto("MOMOEDA", 2, "Código da Moeda"),
            Inteiro("PFCODIGO", "Código Conta Fixa"),
            Inteiro("OCCODIGO", "Ordem de Compra"),
            Inteiro("OCITSEQUENCIA", "Sequencia Ordem de Compra"),
            Inteiro("FACODIGO", "Código da Fatura"),
            Inteiro("RBCODIGO", "Código do Recibo"),
            Numero("PGCODIGO", "Código Contas a Pagar (Parâmetro)"),
            Texto("PGNUMEROCHEQUE", 6, "Nº do Cheque"),
            Texto("EMPRESA", 2, "Empresa"),
            Texto("OBSERVACAO", 100, "Observação"),
            Texto("PGPAGAMENTODETALHE", 100, "Detalhe do Pagamento"),
            Memo("PGUSUARIO", "Usuários Para Aviso"),
            Texto("PGCNABTIPOPAG", 2, "Tipo de Pagamento CNAB"),
            Data("PGCNABDATA", "Data Emissão CNAB"),
            Texto("PGCNABCODBARRAS", 48, "Código de Barras CNAB"),
            Texto("PGCNABNNUMERO", 30, "Nosso Número CNAB"),
            Texto("PGCNABBCCODIGO", 3, "Código Banco Favorecido CNAB"),
            Texto("PGCNABBCAGENCIA", 10, "Agencia Favorecido CNAB"),
            Texto("PGCNABBCCONTA", 10, "Conta Favorecido CNAB"),
            Texto("PGCNABFDOC", 5, "Finalidade DOC CNAB"),
            Texto("PGCNABFTED", 10, "Finalidade TED CNAB"),
            Texto("PGCNABTIPODOC", 2, "Tipo Documento CNAB"),
            Juntada("NOMEEMPRESA", 50, "emp.NOME"),
            Juntada("TABVCTO", 40, "tab.DESCRICAO"),
            Juntada("ASDESCRICAO", 50, "sit.ASDESCRICAO"),
            Juntada("ASCOR", 20, "sit.ASCOR"),
            CalculadoTexto("NomeFornecedor", 60, "Nome Fornecedor"),
            {"CalcSaldo", TipoCampo::ftFloat, 0, "Saldo", MOEDA, "", Calculado},
        };
        v.insert(v.end(), resto.begin(), resto.end());
        return v;
    }();
    return c;
}

// ---------------------------------------------------------------- fixed accounts
const std::vector<Campo>& CamposFixo()
{
    // DIA_VENCIMENTO is a day of the month and not a date, so it is an integer shown with two
    // digits, 5 as 05, and no date validation applies to it. Only the supplier is marked as
    // required. The supplier's name is joined from the alias f and does not go into the insert or
    // the update.
    static const std::vector<Campo> c{
        Texto("CODIGO_FORNECEDOR", 5, "Código Fornecedor", Obrigatorio),
        Inteiro("SEQUENCIA", "Seq."),
        Texto("DESCRICAO", 40, "Observação"),
        Inteiro("DIA_VENCIMENTO", "Vencimento", "00"),
        Texto("CONTA_CONTABIL", 6, "Id"),
        Dinheiro("VALOR", "Valor"),
        Texto("PFID", 1, "Identificador"),
        Texto("XCCODIGO", 6, "Conta do Fluxo de Caixa"),
        Texto("PFLOCAL", 2, "Filial"),
        Inteiro("CCCODIGO", "Código Centro Custo"),
        Juntada("NOMEFORNECEDOR", 60, "f.FNOME"),
    };
    return c;
}

// ---------------------------------------------------------------- cash forecasts
const std::vector<Campo>& CamposCXPrev()
{
    // The ledger account columns show seven digits, so 123 appears as 0000123 while 123 is stored.
    // DESCRICAO and XCMODO keep the names they have under the alias cx, so they enter the select
    // without a new name. XPCOMPROMETIDO is calculated whereas XPCOMPROMETIDOMANUAL is stored, so
    // only the second survives a save. The deletion of a cash movement finds its forecasts in
    // ACXC94XP by XMCONTROLE.
    static const std::vector<Campo> c{
        Texto("XPID", 1, "Tipo", Obrigatorio),
        Inteiro("XPCODIGO", "Código"),
        Texto("XCCODIGO", 6, "Conta"),
        Texto("XPEMITENTE", 5, "Emitente"),
        Texto("XPDOCUMENTO", 7, "Documento"),
        Texto("XPLOCAL", 2, "Filial"),
        Texto("CPSEQUENCIA", 2, "Sequência Pagar"),
        Numero("CRSEQUENCIA", "Sequência Receber"),
        Dinheiro("XPVALOR", "Valor"),
        Texto("XPOBSERVACAO", 100, "Observação"),
        Data("XPDATA", "Data"),
        Inteiro("PCCODIGOCREDITO", "Conta Crédito", "0000000"),
        Inteiro("PCCODIGODEBITO", "Conta Débito", "0000000"),
        Inteiro("PCCODIGOCREDITOESTOQUE", "Conta Crédito Estoque", "0000000"),
        Inteiro("PCCODIGODEBITOESTOQUE", "Conta Débito Estoque", "0000000"),
        Inteiro("PCCODIGOCREDITODEVOLUCAO", "Conta Crédito Devolução", "0000000"),
        Inteiro("PCCODIGODEBITODEVOLUCAO", "Conta Débito Devolução", "0000000"),
        Inteiro("PCCODIGOCREDITODESPGERAL", "Conta Crédito Despesa Geral", "0000000"),
        Inteiro("PCCODIGODEBITODESPGERAL", "Conta Débito Despesa Geral", "0000000"),
        Inteiro("PCCODIGOCREDITODEVOLUCAOCOMPRA", "Conta Crédito Devolução Compra", "0000000"),
        Inteiro("PCCODIGODEBITODEVOLUCAOCOMPRA", "Conta Débito Devolução Compra", "0000000"),
        Inteiro("ACCODIGO", "Contrato"),
        Inteiro("EVCODIGO", "Veículo"),
        Inteiro("IVCODIGO", "Equipamento"),
        Texto("CLCODIGO", 5, "Cliente"),
        Texto("FOCODIGO", 5, "Fornecedor"),
        Texto("OFCODIGO", 5, "Operação"),
        Texto("PRORIGEM", 1, "Origem"),
        Numero("XPTRAKMINICIAL", "Km Inicial"),
        Numero("XPTRAKMFINAL", "Km Final"),
        Numero("XPTRAKMLITROS", "Litros"),
        Inteiro("HCCODIGO", "Histórico"),
        Inteiro("CCCODIGO", "Centro de Custo"),
        Texto("XCCODIGOBANCO", 6, "Conta Caixa/Banco"),
        Dinheiro("XPCOMPROMETIDOMANUAL", "Comprometido Manual"),
        {"XPCTAPREVATIVOPASSIVO", TipoCampo::ftString, 6, "Conta Exportação", "", "0000000"},
        Inteiro("XMCONTROLE", "Lançamento"),
        Texto("XPTIPO", 1, "Entrada/Saída"),
        Juntada("DESCRICAO", 40, "cx.DESCRICAO"),
        Juntada("XCMODO", 1, "cx.XCMODO"),
        {"XPSALDOORCADO", TipoCampo::ftFloat, 0, "Saldo Orçado", MOEDA, "", Calculado},
        {"XPCOMPROMETIDO", TipoCampo::ftFloat, 0, "Comprometido", MOEDA, "", Calculado},
    };
    return c;
}

// ---------------------------------------------------------------- receipts
const std::vector<Campo>& CamposRecibo()
{
    // The number format asks for at least five digits: 42 is shown as 00042, and 1234567 is shown
    // in full. The receiver's and the payer's data are stored columns of the receipt itself and
    // not joined, so a printed receipt keeps the names and addresses it was issued with even if a
    // register changes later.
    static const std::vector<Campo> c{
        {"RBCODIGO", TipoCampo::ftInteger, 0, "Nº Recibo", "###00000", "", Obrigatorio},
        Dinheiro("RBVALOR", "Valor"),
        Texto("RBRECNOME", 50, "Nome Recebedor"),
        Texto("RBRECCIDADE", 50, "Cidade Recebedor"),
        Texto("RBRECENDERECO", 50, "Enredeço Recebedor"),
        Texto("RBRECCNPJ", 18, "CNPJ Recebedor"),
        Texto("RBRECTELEFONE", 13, "Fone Recebedor"),
        Texto("RBRECIE", 20, "Inscrição Estadual Recebedor"),
        Texto("RBRECIM", 20, "Inscrição Municipal Recebedor"),
        Texto("RBRECCEP", 9, "Cep Recebedor"),
        Texto("RBPAGNOME", 50, "Nome Pagador"),
        Texto("RBPAGCIDADE", 50, "Cidade Pagador"),
        Texto("RBPAGENDEPAGO", 50, "Endereço Pagador"),
        Texto("RBPAGCNPJ", 18, "CNPJ Pagador"),
        Texto("RBPAGTELEFONE", 13, "Telefone Pagador"),
        Texto("RBPAGIE", 20, "Inscrição Estadual Pagador"),
        Texto("RBPAGIM", 20, "Inscrição Municipal Pagador"),
        Texto("RBPAGCEP", 9, "Cep Pagador"),
        Memo("RBTEXTO", "Descrição"),
        Data("RBDATAEMISSAO", "Data Emissão"),
        Data("RBDATAVENCIMENTO", "Data Vencimento"),
        Texto("RBLOCAL", 2, "Filial Recibo"),
    };
    return c;
}

// Lines of a receipt, identified by the receipt code and the line sequence, both of which are
// required. RBITDATA passes its own mask, which differs from the default, so it gets no validation
// handler. The line has a stored description of its own, RBITDESCRICAO, besides the commercial
// description joined from the product through the alias pr.
const std::vector<Campo>& CamposReciboIt()
{
    static const std::vector<Campo> c{
        {"RBCODIGO", TipoCampo::ftInteger, 0, "Código do Recibo", "", "", Obrigatorio},
        {"RBITSEQUENCIA", TipoCampo::ftInteger, 0, "Seq.", "", "", Obrigatorio},
        Texto("PRCODIGO", 11, "Código Produto"),
        Texto("RBITDESCRICAO", 50, "Descrição"),
        Data("RBITDATA", "Data", "!99/99/00;1;_"),
        Numero("RBITQUANTIDADE", "Qtde."),
        Numero("RBITVALOR", "Valor"),
        Numero("RBITPERCENTUAL", "%"),
        Numero("RBITCOMISSAO", "Comissão"),
        Texto("RBITOBSERVACAO", 100, "Observação"),
        Juntada("PRCODIGOFORNECEDOR", 30, "pr.PRCODIGOFORNECEDOR"),
        Juntada("PRDESCRICAOCOMERCIAL", 100, "pr.PRDESCRICAOCOMERCIAL"),
    };
    return c;
}

// ---------------------------------------------------------------- declaration and statements
void DeclaraCampos(db::DataSet& ds, const std::vector<Campo>& campos)
{
    for (const Campo& c : campos) {
        // Calculated rows become fields the dataset computes; the others, joined ones included,
        // are data fields and must be matched by a column in the select.
        db::Field& f = ds.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho,
                                   (c.opcoes & Calculado) ? db::FieldKind::fkCalculated : db::FieldKind::fkData);
        // Captions are read as UTF-8 because they contain accents. Names, formats and masks are
        // plain ASCII, for which Latin-1 is enough.
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        // Each option is tested as one bit, so a row may combine several; a joined column carries
        // both NaoGravado and SoLeitura.
        f.Required = c.opcoes & Obrigatorio;
        f.ReadOnly = c.opcoes & SoLeitura;
        f.DisplayFormat = QString::fromLatin1(c.formato);
        f.EditMask = QString::fromLatin1(c.mascara);
        // The comparison is by content, not by pointer, so a mask written out with the same text
        // counts as well. The handler takes dmGlobal at the moment a date is typed, so that object
        // must exist by then but is not needed while the fields are being declared.
        if (f.EditMask == DATA)
            f.OnSetText = [](db::Field& campo, const QString& texto) { dmGlobal->ValidaData(campo, texto); };
    }
}

// Both flags are tested because either one is enough to exclude a column: joined columns belong to
// other tables, and calculated ones exist in no table. A column missing from this filter would
// make the insert and the update name something the table does not have.
QStringList ColunasGravadas(const std::vector<Campo>& campos)
{
    QStringList r;
    for (const Campo& c : campos)
        if (!(c.opcoes & (NaoGravado | Calculado)))
            r << QString::fromLatin1(c.nome);
    return r;
}

// Returns the select expressions of the joined columns in table order, ready to be added to the
// column list of a select. Calculated fields are left out because they lack NaoGravado.
QStringList ColunasJuntadas(const std::vector<Campo>& campos)
{
    QStringList r;
    for (const Campo& c : campos) {
        // A row marked as not stored but without a select expression is skipped, since there is
        // nothing to write for it.
        if (!(c.opcoes & NaoGravado) || !*c.origem)
            continue;
        const QString origem = QString::fromLatin1(c.origem), nome = QString::fromLatin1(c.nome);
        // The part after the first dot is compared with the field name without regard to case.
        // "cli.NOME" for the field NOME goes in unchanged, while "tab.DESCRICAO" for TABVCTO
        // becomes "tab.DESCRICAO as TABVCTO". An expression without a dot yields an empty part and
        // so gets its name added. Without this the select would return a column that the declared
        // field does not find.
        r << (origem.section('.', 1).compare(nome, Qt::CaseInsensitive) == 0 ? origem : origem + " as " + nome);
    }
    return r;
}

// Writes the insert, update, delete and refresh statements of one table. colunas must hold stored
// columns only, as ColunasGravadas returns them, and chave must not be empty, because the where
// clauses are built from it alone. For a table with the key CONTA and CONTROLE, the update ends in
// "where CONTA = :OLD_CONTA and CONTROLE = :OLD_CONTROLE".
void MontaGravacao(db::UpdateSQL& u, const QString& tabela, const QStringList& colunas, const QStringList& chave,
                   const QString& selecaoRefresh, const QString& alias)
{
    QStringList valores, atribuicoes, antiga, nova;
    for (const QString& c : colunas) {
        valores << ":" + c;
        // Key columns are set like the others, so an edit may change a key. That works because the
        // row is searched by its old values.
        atribuicoes << c + " = :" + c;
    }
    for (const QString& k : chave) {
        // The OLD_ parameters stand for the values from before the edit, by which the update and
        // the delete find the row. The refresh uses the current values instead, since after a
        // changed key the old ones would no longer find it. The alias is added only for the
        // refresh: its select may join tables that share a column name, while the other statements
        // work on one table.
        antiga << k + " = :OLD_" + k;
        nova << (alias.isEmpty() ? k : alias + "." + k) + " = :" + k;
    }
    u.InsertSQL = {"insert into " + tabela + " (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    u.ModifySQL = {"update " + tabela + " set " + atribuicoes.join(", "), "where " + antiga.join(" and ")};
    u.DeleteSQL = {"delete from " + tabela, "where " + antiga.join(" and ")};
    // Without a refresh select, RefreshSQL is left as it was. The where clause is appended here,
    // so the select passed in must stop before its own where.
    if (!selecaoRefresh.isEmpty())
        u.RefreshSQL = {selecaoRefresh, "where " + nova.join(" and ")};
}

// Puts one dataset together from its definition: the select, the fields, the write statements and
// the trace. The select is taken as given and the joined columns are not added here, so d.sql must
// already contain them. It is meant to run once per query, since a second call would declare the
// fields again.
void MontaDataSet(TdmGlobal& dm, db::Query& q, db::UpdateSQL& u, const DefinicaoDataSet& d)
{
    q.SQL = d.sql;
    DeclaraCampos(q, d.campos);
    // Only the stored columns are passed on, so the same list of fields serves both the
    // declaration and the statements, and a column added to it reaches both at once.
    MontaGravacao(u, d.tabela, ColunasGravadas(d.campos), d.chave, d.refresh, d.alias);
    // The query keeps a pointer to u and does not own it, so u must live at least as long as q.
    q.UpdateObject = &u;
    dm.LigarTrace(q);
}

} // namespace financeiro
